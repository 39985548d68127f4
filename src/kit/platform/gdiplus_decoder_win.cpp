// Opens picture bytes with GDI+ and decodes their frames, one at a time, into premultiplied BGRA.
#include "kit/platform/gdiplus_decoder_win.h"

#include <shlwapi.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "kit/pixels/picture_header.h"
#include "kit/pixels/scale.h"

namespace velmarin::kit {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// FrameDimensionTime, spelled out: the library's own constant has C++ linkage
// in MinGW's headers and links to nothing.
constexpr GUID kFrameDimensionTime = {
    0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};


// The number of frames in time, or 0 when the picture has no time dimension.
UINT TimeFrameCount(GpImage* image) {
  UINT dimensions = 0;
  if (GdipImageGetFrameDimensionsCount(image, &dimensions) != Ok || dimensions == 0) return 0;
  std::vector<GUID> ids(dimensions);
  if (GdipImageGetFrameDimensionsList(image, ids.data(), dimensions) != Ok) return 0;
  if (std::find(ids.begin(), ids.end(), kFrameDimensionTime) == ids.end()) return 0;
  UINT frames = 0;
  if (GdipImageGetFrameCount(image, &kFrameDimensionTime, &frames) != Ok) return 0;
  return frames;
}

// The delay of each frame in hundredths of a second; 0 where the picture gives none.
std::vector<int> FrameDelays(GpImage* image, UINT count) {
  std::vector<int> delays(count, 0);
  UINT size = 0;
  if (GdipGetPropertyItemSize(image, PropertyTagFrameDelay, &size) != Ok) return delays;
  if (size < sizeof(PropertyItem)) return delays;
  // GDI+ writes the item header and its values into one block, the values after the header.
  std::vector<unsigned long long> block((size + sizeof(unsigned long long) - 1) / sizeof(unsigned long long));
  auto* item = reinterpret_cast<PropertyItem*>(block.data());
  if (GdipGetPropertyItem(image, PropertyTagFrameDelay, size, item) != Ok) return delays;
  if (!item->value || (item->type != PropertyTagTypeLong && item->type != PropertyTagTypeSLONG))
    return delays;
  const UINT values = std::min<UINT>(item->length / 4, count);
  for (UINT i = 0; i < values; ++i) {
    LONG v = 0;
    std::memcpy(&v, static_cast<const unsigned char*>(item->value) + 4 * i, sizeof v);
    delays[i] = v < 0 ? 0 : static_cast<int>(v);
  }
  return delays;
}

// One row of the locked bits in `format` as premultiplied BGRA.
void ConvertRow(const unsigned char* in, Pixel* out, UINT width, PixelFormat format) {
  switch (format) {
    case PixelFormat32bppPARGB:
      std::memcpy(out, in, width * sizeof(Pixel));
      return;
    case PixelFormat32bppRGB:
      for (UINT x = 0; x < width; ++x) {
        Pixel p;
        std::memcpy(&p, in + 4 * x, sizeof p);
        out[x] = p | 0xFF000000u;
      }
      return;
    case PixelFormat24bppRGB:
      for (UINT x = 0; x < width; ++x, in += 3) out[x] = MakePixel(0xFF, in[2], in[1], in[0]);
      return;
    default:  // 32bppARGB: straight alpha
      for (UINT x = 0; x < width; ++x) {
        Pixel p;
        std::memcpy(&p, in + 4 * x, sizeof p);
        const unsigned a = PixelA(p);
        out[x] = a == 0xFF ? p : a == 0 ? 0 : PremultipliedPixel(a, PixelR(p), PixelG(p), PixelB(p));
      }
      return;
  }
}

// The format to lock the bitmap in: its own where a row converts cheaply, else
// straight ARGB, which GDI+ makes from anything. GDI+'s own conversions can
// cost a hundred times the copy they replace.
PixelFormat LockFormat(GpImage* image) {
  PixelFormat own = 0;
  if (GdipGetImagePixelFormat(image, &own) != Ok) return PixelFormat32bppARGB;
  switch (own) {
    case PixelFormat32bppPARGB:
    case PixelFormat32bppRGB:
    case PixelFormat24bppRGB:
      return own;
    default:
      return PixelFormat32bppARGB;
  }
}

// The active frame as premultiplied BGRA at out_width x out_height (scaled
// straight from GDI+'s own pixels where that is not the frame's size), or an
// empty picture when GDI+ refuses or memory runs out.
Pixmap ReadActiveFrame(GpBitmap* bitmap, UINT width, UINT height, int out_width, int out_height) {
  const GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  const PixelFormat format = LockFormat(bitmap);
  const gdiplus::LockedBits bits(bitmap, all, ImageLockModeRead, format);
  if (!bits.ok()) return {};
  const BitmapData& data = bits.data();
  if (!data.Scan0 || data.Width < width || data.Height < height) return {};
  const auto* scan0 = static_cast<const unsigned char*>(data.Scan0);
  // The stride may be negative for a bottom-up bitmap.
  const auto read_row = [&](int y, Pixel* row) {
    ConvertRow(scan0 + static_cast<std::ptrdiff_t>(y) * data.Stride, row, width, format);
  };
  if (out_width != static_cast<int>(width) || out_height != static_cast<int>(height))
    return ScaledRows(static_cast<int>(width), static_cast<int>(height), read_row, out_width, out_height);
  Pixmap frame(static_cast<int>(width), static_cast<int>(height));
  if (frame.empty()) return {};  // no memory for it
  for (int y = 0; y < frame.height(); ++y) read_row(y, frame.view().row(y));
  return frame;
}

// Whether GDI+ gives the active frame's pixels: it decodes them now if it has
// not yet, and keeps them for the read that follows.
bool ActiveFrameDecodes(GpBitmap* bitmap, UINT width, UINT height) {
  const GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  const gdiplus::LockedBits bits(bitmap, all, ImageLockModeRead, LockFormat(bitmap));
  return bits.ok() && bits.data().Scan0 && bits.data().Width >= width && bits.data().Height >= height;
}

// A picture held open by GDI+: the bitmap keeps the stream, and with it a
// copy of the bytes, and decodes a frame when it becomes the active one.
class GdiplusSource final : public PictureSource {
 public:
  GdiplusSource(gdiplus::Stream stream, gdiplus::Bitmap bitmap, UINT width, UINT height, UINT in_time)
      : stream_(std::move(stream)), bitmap_(std::move(bitmap)), in_time_(in_time) {
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    frame_count_ = static_cast<int>(in_time);
    delays_ = in_time ? FrameDelays(bitmap_.get(), in_time) : std::vector<int>(1, 0);
  }

  Pixmap DecodeFrame(std::size_t index) override { return DecodeFrameAt(index, width_, height_); }

  Pixmap DecodeFrameAt(std::size_t index, int width, int height) override {
    if (width <= 0 || height <= 0 || !Select(index)) return {};
    try {
      return ReadActiveFrame(bitmap_.get(), static_cast<UINT>(width_), static_cast<UINT>(height_), width, height);
    } catch (const std::bad_alloc&) {
      return {};  // a frame too large for memory is a frame that does not decode
    }
  }

  bool FirstFrameDecodes() override {
    return Select(0) && ActiveFrameDecodes(bitmap_.get(), static_cast<UINT>(width_), static_cast<UINT>(height_));
  }

 private:
  // Makes frame `index` the active one; false when there is none or GDI+ refuses.
  bool Select(std::size_t index) {
    if (index >= delays_.size()) return false;
    return !in_time_ ||
           GdipImageSelectActiveFrame(bitmap_.get(), &kFrameDimensionTime, static_cast<UINT>(index)) == Ok;
  }

  gdiplus::Session session_;  // GDI+ stays up while the bitmap lives
  gdiplus::Stream stream_;
  gdiplus::Bitmap bitmap_;
  UINT in_time_;
};

// Threads for the pictures a window loads with: two, the large background
// decoding beside the rest, where a core is left for the window itself. A
// third gained nothing measurable under Wine, whose server answers each
// decode's many small requests one at a time, and kept 3 MB more resident
// (each thread's own share of the C library's heap).
int DecodeThreads() { return std::thread::hardware_concurrency() >= 3 ? 2 : 1; }

}  // namespace

GdiplusDecoder::GdiplusDecoder() : worker_(DecodeThreads()) {}

std::unique_ptr<PictureSource> GdiplusDecoder::Open(const std::uint8_t* bytes, std::size_t size) {
  if (std::unique_ptr<PictureSource> checked = checked_.Take(bytes, size)) return checked;
  return OpenNew(bytes, size);
}

Ahead<OpenedPicture> GdiplusDecoder::OpenAhead(const std::uint8_t* bytes, std::size_t size) {
  // The first frame is only checked here: its pixels are read when it is
  // drawn, at the size drawn, with no copy at its own size in between (a
  // large picture shown small costs its full size in memory once, not twice).
  return worker_.Start([this, bytes, size] {
    OpenedPicture opened;
    opened.source = OpenNew(bytes, size);
    opened.first_decodes = opened.source && opened.source->FirstFrameDecodes();
    return opened;
  });
}

PictureVerdict GdiplusDecoder::Check(const std::uint8_t* bytes, std::size_t size) {
  if (!bytes || size == 0) return PictureVerdict::kEmpty;
  if (const auto declared = DeclaredPictureSize(bytes, size); declared && !PictureSizeFits(*declared))
    return declared->width > 0 && declared->height > 0 ? PictureVerdict::kTooLarge : PictureVerdict::kNotAPicture;
  OpenedPicture opened = WithFirstFrame(OpenNew(bytes, size));
  if (opened.first.empty()) return PictureVerdict::kNotAPicture;
  checked_.Keep(bytes, size, std::move(opened.source), std::move(opened.first));
  return PictureVerdict::kShows;
}

std::unique_ptr<PictureSource> GdiplusDecoder::OpenNew(const std::uint8_t* bytes, std::size_t size) {
  if (!session_.ok() || !bytes || size == 0 || size > UINT_MAX) return nullptr;
  // A header that claims more than we can hold is not handed to GDI+, which
  // would try to allocate all of it.
  if (const auto declared = DeclaredPictureSize(bytes, size); declared && !PictureSizeFits(*declared))
    return nullptr;
  // The stream copies the bytes; GDI+ reads from it for as long as the bitmap lives.
  gdiplus::Stream stream(SHCreateMemStream(bytes, static_cast<UINT>(size)));
  if (!stream) return nullptr;
  gdiplus::Bitmap bitmap;
  if (GdipCreateBitmapFromStream(stream.get(), bitmap.put()) != Ok) return nullptr;
  UINT width = 0, height = 0;
  if (GdipGetImageWidth(bitmap.get(), &width) != Ok || GdipGetImageHeight(bitmap.get(), &height) != Ok)
    return nullptr;
  // A format whose header we do not read is held to the same limit here.
  if (!PictureSizeFits({width, height})) return nullptr;
  try {
    const UINT in_time = TimeFrameCount(bitmap.get());
    return std::make_unique<GdiplusSource>(std::move(stream), std::move(bitmap), width, height, in_time);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace velmarin::kit
