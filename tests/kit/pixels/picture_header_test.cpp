/*
 * Checks that DeclaredPictureSize reads the width and height from PNG, GIF, BMP and JPEG headers
 * built byte by byte here, and returns nothing for truncated or malformed input. It then checks
 * the limits of PictureSizeFits. Last, it checks that CheckedPicture hands over a kept source only
 * for bytes equal to those it kept, and only once.
 */
#include "kit/pixels/picture_header.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kit/widgets/checked_picture.h"
#include "support/picture_fakes.h"

namespace velmarin::kit {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::string Png(std::uint32_t w, std::uint32_t h) {
  // The length is given explicitly because the literal holds NUL bytes, which would otherwise end
  // the string early.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // The width and then the height follow, each as four big-endian bytes.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  return s + std::string("\x08\x06\0\0\0", 5);
}

// SOI, an APP0 segment to step over, then a baseline start-of-frame.
std::string Jpeg(std::uint16_t w, std::uint16_t h) {
  // Thirteen bytes are taken because of the embedded zeros. The size that follows puts the height
  // before the width, each as two big-endian bytes.
  std::string s("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x11\x08", 13);
  s += {static_cast<char>(h >> 8), static_cast<char>(h & 0xFF), static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
  return s + std::string("\x03", 1);
}

// After "BM" and twelve zero bytes come the header size 40, the width and the height, each in
// little-endian order. A negative height is stored as its two's-complement bit pattern.
std::string Bmp(std::int32_t w, std::int32_t h) {
  std::string s("BM", 2);
  s += std::string(12, '\0');
  auto le32 = [&s](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  le32(40);
  le32(static_cast<std::uint32_t>(w));
  le32(static_cast<std::uint32_t>(h));
  return s;
}

TEST(DeclaredPictureSize, ReadsEachFormatsHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<PictureSize> size;
  };
  // "png cut short" keeps 20 bytes, the 16 fixed bytes and the width only. "jpeg cut inside its
  // frame header" keeps 15 bytes, ending after the height. A segment length of 1 is impossible
  // because the length counts its own two bytes.
  const Case cases[] = {
      {"png", Png(30000, 30000), PictureSize{30000, 30000}},
      {"gif", std::string("GIF89a\x90\x01\xC8\x00", 10), PictureSize{400, 200}},
      {"bmp top-down", Bmp(552, -616), PictureSize{552, 616}},
      {"jpeg after a segment", Jpeg(4000, 3000), PictureSize{4000, 3000}},
      {"png cut short", Png(1, 1).substr(0, 20), std::nullopt},
      {"jpeg cut inside its frame header", Jpeg(4000, 3000).substr(0, 15), std::nullopt},
      {"jpeg segment length below 2", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::nullopt},
      {"not a picture", "abc", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> b = Bytes(c.bytes);
    EXPECT_EQ(DeclaredPictureSize(b.data(), b.size()), c.size) << c.what;
  }
}

TEST(DeclaredPictureSize, LimitsKeepAPictureWithinMemory) {
  // 8192 square still fits. 30000 square and 40000 wide are refused, and so is a zero side.
  EXPECT_TRUE(PictureSizeFits({4000, 3000}));
  EXPECT_TRUE(PictureSizeFits({8192, 8192}));
  EXPECT_FALSE(PictureSizeFits({30000, 30000}));
  EXPECT_FALSE(PictureSizeFits({40000, 1}));
  EXPECT_FALSE(PictureSizeFits({0, 10}));
}

TEST(CheckedPicture, HandsOverOnlyForTheSameBytesAndOnlyOnce) {
  const std::vector<std::uint8_t> a = Bytes("picture a"), b = Bytes("picture b");
  int frame_decodes = 0;
  // Each call builds a fresh fake source with two 2x2 frames, blue then green, and counts its
  // frame decodes in frame_decodes.
  const auto opened = [&frame_decodes] {
    std::vector<Frame> frames;
    for (Pixel colour : {0xFF0000FFu, 0xFF00FF00u}) {
      frames.push_back({Pixmap(2, 2), 3});
      frames.back().pixels.view().fill(colour);
    }
    return std::make_unique<test::HeldFrames>(std::move(frames), 2, &frame_decodes);
  };
  const auto first = [] {
    Pixmap p(2, 2);
    p.view().fill(0xFF0000FFu);
    return p;
  };
  CheckedPicture slot;
  slot.Keep(a.data(), a.size(), opened(), first());
  // A Take with different bytes fails and also discards what was kept, so the next Take with the
  // right bytes fails too.
  EXPECT_EQ(slot.Take(b.data(), b.size()), nullptr);  // other bytes: the slot empties
  EXPECT_EQ(slot.Take(a.data(), a.size()), nullptr);

  slot.Keep(a.data(), a.size(), opened(), first());
  // The check compares contents, not addresses, so a copy at another address matches.
  const std::vector<std::uint8_t> copy = a;  // equal bytes, elsewhere in memory
  const std::unique_ptr<PictureSource> source = slot.Take(copy.data(), copy.size());
  ASSERT_NE(source, nullptr);
  // A second Take fails because the slot gives up its source when it hands it over.
  EXPECT_EQ(slot.Take(copy.data(), copy.size()), nullptr);

  // The checked first frame is handed out, not decoded again; the rest come from the source.
  EXPECT_EQ(source->frame_count(), 2);
  EXPECT_EQ(source->DecodeFrame(0).view().at(1, 1), 0xFF0000FFu);
  // Frame 0 comes from the checked pixmap passed to Keep, so the source has not been asked for any
  // frame yet.
  EXPECT_EQ(frame_decodes, 0);
  EXPECT_EQ(source->DecodeFrame(1).view().at(1, 1), 0xFF00FF00u);
  EXPECT_EQ(source->DecodeFrame(0).view().at(1, 1), 0xFF0000FFu);
  // After the handed-out first frame, frame 0 is decoded from the source like any other, which
  // gives two decodes in all.
  EXPECT_EQ(frame_decodes, 2);
}

}  // namespace
}  // namespace velmarin::kit
