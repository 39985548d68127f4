// Picture bytes decoded with GDI+: every format, premultiplied pixels, GIF frames and delays.
#include "kit/platform/gdiplus_decoder_win.h"
#include "kit/pixels/scale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/pixels.h"

namespace velmarin::kit {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

using Bytes = std::vector<std::uint8_t>;

// A 3x2 fixture in straight ARGB with no two pixels alike: catches row order,
// channel swaps and missing premultiplication at once.
constexpr ARGB kStraight[6] = {0x80FF0000, 0xFF00FF00, 0x00000000,   // half red, green, clear
                               0xFF0000FF, 0xFFFFFFFF, 0xFF102030};  // blue, white, dark
constexpr Pixel kPremultiplied[6] = {0x80800000, 0xFF00FF00, 0x00000000,
                                     0xFF0000FF, 0xFFFFFFFF, 0xFF102030};

CLSID EncoderFor(const wchar_t* mime) {
  UINT count = 0, size = 0;
  if (GdipGetImageEncodersSize(&count, &size) != Ok || size == 0) return {};
  std::vector<unsigned long long> block((size + 7) / 8);
  auto* codecs = reinterpret_cast<ImageCodecInfo*>(block.data());
  if (GdipGetImageEncoders(count, size, codecs) != Ok) return {};
  for (UINT i = 0; i < count; ++i)
    if (std::wcscmp(codecs[i].MimeType, mime) == 0) return codecs[i].Clsid;
  return {};
}

// The fixture written by GDI+'s own encoder for `mime`.
Bytes Encode(const wchar_t* mime) {
  ARGB pixels[6];
  std::memcpy(pixels, kStraight, sizeof pixels);
  gdiplus::Bitmap bitmap;
  if (GdipCreateBitmapFromScan0(3, 2, 12, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels),
                                bitmap.put()) != Ok)
    return {};
  IStream* raw = nullptr;
  if (CreateStreamOnHGlobal(nullptr, TRUE, &raw) != S_OK) return {};
  const gdiplus::Stream stream(raw);
  const CLSID encoder = EncoderFor(mime);
  if (GdipSaveImageToStream(bitmap.get(), stream.get(), &encoder, nullptr) != Ok) return {};
  STATSTG stat{};
  if (stream.get()->Stat(&stat, STATFLAG_NONAME) != S_OK) return {};
  Bytes bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
  const LARGE_INTEGER start{};
  ULONG read = 0;
  if (stream.get()->Seek(start, STREAM_SEEK_SET, nullptr) != S_OK ||
      stream.get()->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read) != S_OK)
    return {};
  bytes.resize(read);
  return bytes;
}

void Put16(Bytes& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A 2x2 GIF89a of five frames, red and blue by turns, with the given delays.
// Each frame's LZW data is Clear, index, Clear, index ... End in 3-bit codes,
// so no decoder table ever grows.
Bytes FiveFrameGif(const int (&delays)[5]) {
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(gif, 2);
  Put16(gif, 2);
  gif.insert(gif.end(), {0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF});  // two colours: red, blue
  for (int frame = 0; frame < 5; ++frame) {
    gif.insert(gif.end(), {0x21, 0xF9, 4, 0x04});  // graphic control: keep the frame
    Put16(gif, static_cast<unsigned>(delays[frame]));
    gif.insert(gif.end(), {0, 0});
    gif.push_back(0x2C);
    Put32(gif, 0);
    Put16(gif, 2);
    Put16(gif, 2);
    gif.push_back(0);
    const unsigned index = frame % 2;
    std::vector<unsigned> codes;
    for (int p = 0; p < 4; ++p) codes.insert(codes.end(), {4u, index});
    codes.push_back(5);
    Bytes data;
    unsigned bits = 0, count = 0;
    for (const unsigned code : codes) {
      bits |= code << count;
      count += 3;
      for (; count >= 8; count -= 8, bits >>= 8) data.push_back(static_cast<std::uint8_t>(bits));
    }
    if (count) data.push_back(static_cast<std::uint8_t>(bits));
    gif.push_back(2);  // LZW minimum code size
    gif.push_back(static_cast<std::uint8_t>(data.size()));
    gif.insert(gif.end(), data.begin(), data.end());
    gif.push_back(0);
  }
  gif.push_back(0x3B);
  return gif;
}

// A 1x1 icon holding a 32-bit bitmap of half-transparent red.
Bytes HalfRedIcon() {
  Bytes ico;
  Put16(ico, 0);
  Put16(ico, 1);  // icon
  Put16(ico, 1);  // one image
  ico.insert(ico.end(), {1, 1, 0, 0});
  Put16(ico, 1);
  Put16(ico, 32);
  Put32(ico, 40 + 4 + 4);
  Put32(ico, 6 + 16);
  Put32(ico, 40);
  Put32(ico, 1);
  Put32(ico, 2);  // colour and mask rows
  Put16(ico, 1);
  Put16(ico, 32);
  for (int i = 0; i < 6; ++i) Put32(ico, 0);
  Put32(ico, 0x80FF0000);  // B G R A in memory
  Put32(ico, 0);           // the mask row, padded to 4 bytes
  return ico;
}

class GdiplusDecoderTest : public ::testing::Test {
 protected:
  std::unique_ptr<DecodedPicture> Decode(const Bytes& bytes) { return decoder_.Decode(bytes.data(), bytes.size()); }

  gdiplus::Session session_;  // for the encoders the fixtures use
  GdiplusDecoder decoder_;
};

TEST_F(GdiplusDecoderTest, LosslessFormatsGiveTheExactPremultipliedPixels) {
  struct Case { const char* name; Bytes bytes; Rect keep; };
  // GDI+ writes BMP without alpha, so only its opaque bottom row compares.
  const Case cases[] = {{"png", Encode(L"image/png"), {0, 0, 3, 2}},
                        {"bmp", Encode(L"image/bmp"), {0, 1, 3, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    const auto picture = Decode(c.bytes);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->frame_count, 0);
    ASSERT_EQ(picture->frames.size(), 1u);
    const ConstPixmapView frame = picture->frames[0].pixels.view();
    ASSERT_EQ(frame.width, 3);
    ASSERT_EQ(frame.height, 2);
    EXPECT_EQ(picture->frames[0].delay_cs, 0);
    for (int y = c.keep.y; y < c.keep.bottom(); ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(frame.at(x, y), kPremultiplied[y * 3 + x]) << x << "," << y;
  }
}

TEST_F(GdiplusDecoderTest, JpegAndIconDecode) {
  const Bytes jpeg = Encode(L"image/jpeg");
  ASSERT_FALSE(jpeg.empty());
  const auto photo = Decode(jpeg);
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->frame_count, 0);
  EXPECT_EQ(photo->frames[0].pixels.width(), 3);
  EXPECT_EQ(PixelA(photo->frames[0].pixels.view().at(1, 1)), 255u);

  const auto icon = Decode(HalfRedIcon());
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->frames.size(), 1u);
  EXPECT_EQ(icon->frames[0].pixels.view().at(0, 0), 0x80800000u);
}

TEST_F(GdiplusDecoderTest, AnimatedGifGivesEveryFrameAndItsDelay) {
  const int delays[5] = {0, 3, 6, 9, 12};
  const auto picture = Decode(FiveFrameGif(delays));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->frame_count, 5);
  ASSERT_EQ(picture->frames.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Frame& frame = picture->frames[i];
    EXPECT_EQ(frame.delay_cs, delays[i]);
    ASSERT_EQ(frame.pixels.width(), 2);
    ASSERT_EQ(frame.pixels.height(), 2);
    const Pixel colour = i % 2 ? 0xFF0000FF : 0xFFFF0000;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) EXPECT_EQ(frame.pixels.view().at(x, y), colour);
  }
}

TEST_F(GdiplusDecoderTest, AnOpenedGifDecodesAnyFrameWhenAskedInAnyOrder) {
  const int delays[5] = {0, 3, 6, 9, 12};
  const Bytes gif = FiveFrameGif(delays);
  const auto source = decoder_.Open(gif.data(), gif.size());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->frame_count(), 5);
  EXPECT_EQ(source->delays(), std::vector<int>(delays, delays + 5));
  for (std::size_t i : {3u, 0u, 4u, 1u}) {
    SCOPED_TRACE(i);
    const Pixmap frame = source->DecodeFrame(i);
    ASSERT_EQ(frame.width(), 2);
    EXPECT_EQ(frame.view().at(1, 1), i % 2 ? 0xFF0000FFu : 0xFFFF0000u);
  }
  EXPECT_TRUE(source->DecodeFrame(5).empty());
}

TEST_F(GdiplusDecoderTest, BytesThatAreNoPictureGiveNothing) {
  const Bytes png = Encode(L"image/png");
  const Bytes truncated(png.begin(), png.begin() + 20);
  for (const Bytes& bytes : {Bytes{}, Bytes{'a', 'b', 'c'}, truncated})
    EXPECT_EQ(Decode(bytes), nullptr) << bytes.size() << " bytes";
  EXPECT_EQ(decoder_.Decode(nullptr, 10), nullptr);
}

TEST_F(GdiplusDecoderTest, PicturesOpenedAheadTogetherGiveWhatOpenGives) {
  const int delays[5] = {0, 3, 6, 9, 12};
  const Bytes pictures[] = {Encode(L"image/png"), FiveFrameGif(delays), Encode(L"image/jpeg"), Bytes{'n', 'o'}};
  std::vector<Ahead<OpenedPicture>> ahead;
  for (const Bytes& bytes : pictures) ahead.push_back(decoder_.OpenAhead(bytes.data(), bytes.size()));
  for (std::size_t i = 0; i < ahead.size(); ++i) {
    SCOPED_TRACE(i);
    OpenedPicture opened = ahead[i].Take();
    const auto source = decoder_.Open(pictures[i].data(), pictures[i].size());
    ASSERT_EQ(opened.source != nullptr, source != nullptr);
    EXPECT_EQ(opened.first_decodes, source != nullptr);
    if (!source) continue;
    EXPECT_EQ(opened.source->frame_count(), source->frame_count());
    EXPECT_EQ(opened.source->delays(), source->delays());
    // Checked there, read here: at its own size, and scaled straight from GDI+.
    const Pixmap first = source->DecodeFrame(0);
    EXPECT_TRUE(test::SamePixels(opened.source->DecodeFrame(0).view(), first.view()));
    EXPECT_TRUE(test::SamePixels(opened.source->DecodeFrameAt(0, 7, 5).view(), Scaled(first.view(), 7, 5).view()));
    EXPECT_TRUE(test::SamePixels(opened.source->DecodeFrameAt(0, 70, 50).view(), Scaled(first.view(), 70, 50).view()));
    // The rest of an animation decodes here, from the source opened there.
    for (std::size_t frame = 1; frame < source->frames(); ++frame)
      EXPECT_TRUE(test::SamePixels(opened.source->DecodeFrame(frame).view(), source->DecodeFrame(frame).view()));
  }
}

}  // namespace
}  // namespace velmarin::kit
