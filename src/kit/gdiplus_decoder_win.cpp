// Decodes picture bytes with GDI+ into premultiplied frames, each frame once.
#include "kit/gdiplus_decoder_win.h"

#include <shlwapi.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <vector>

#include "kit/picture_header.h"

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

// The active frame as premultiplied BGRA, or an empty picture when GDI+ refuses.
Pixmap ReadActiveFrame(GpBitmap* bitmap, UINT width, UINT height) {
  const GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  const gdiplus::LockedBits bits(bitmap, all, ImageLockModeRead, PixelFormat32bppPARGB);
  if (!bits.ok()) return {};
  const BitmapData& data = bits.data();
  if (!data.Scan0 || data.Width < width || data.Height < height) return {};
  Pixmap frame(static_cast<int>(width), static_cast<int>(height));
  if (frame.empty()) return {};  // no memory for it
  const auto* scan0 = static_cast<const unsigned char*>(data.Scan0);
  for (UINT y = 0; y < height; ++y)  // the stride may be negative for a bottom-up bitmap
    std::memcpy(frame.view().row(static_cast<int>(y)),
                scan0 + static_cast<std::ptrdiff_t>(y) * data.Stride, width * sizeof(Pixel));
  return frame;
}

std::unique_ptr<DecodedPicture> DecodeBitmap(GpBitmap* bitmap) {
  UINT width = 0, height = 0;
  if (GdipGetImageWidth(bitmap, &width) != Ok || GdipGetImageHeight(bitmap, &height) != Ok)
    return nullptr;
  // A format whose header we do not read is held to the same limit here.
  if (!PictureSizeFits({width, height})) return nullptr;

  auto picture = std::make_unique<DecodedPicture>();
  const UINT in_time = TimeFrameCount(bitmap);
  const UINT frames = std::max<UINT>(in_time, 1);
  const std::vector<int> delays = in_time ? FrameDelays(bitmap, in_time) : std::vector<int>(1, 0);
  for (UINT i = 0; i < frames; ++i) {
    if (in_time && GdipImageSelectActiveFrame(bitmap, &kFrameDimensionTime, i) != Ok) break;
    Pixmap pixels = ReadActiveFrame(bitmap, width, height);
    if (pixels.empty()) break;
    picture->frames.push_back({std::move(pixels), delays[i]});
  }
  if (picture->frames.empty()) return nullptr;
  // A damaged animation plays the frames that did decode.
  picture->frame_count = in_time ? static_cast<int>(picture->frames.size()) : 0;
  return picture;
}

}  // namespace

std::unique_ptr<DecodedPicture> GdiplusDecoder::Decode(const std::uint8_t* bytes, std::size_t size) {
  if (std::unique_ptr<DecodedPicture> checked = checked_.Take(bytes, size)) return checked;
  return DecodeNew(bytes, size);
}

PictureVerdict GdiplusDecoder::Check(const std::uint8_t* bytes, std::size_t size) {
  if (!bytes || size == 0) return PictureVerdict::kEmpty;
  if (const auto declared = DeclaredPictureSize(bytes, size); declared && !PictureSizeFits(*declared))
    return declared->width > 0 && declared->height > 0 ? PictureVerdict::kTooLarge : PictureVerdict::kNotAPicture;
  std::unique_ptr<DecodedPicture> decoded = DecodeNew(bytes, size);
  if (!decoded) return PictureVerdict::kNotAPicture;
  checked_.Keep(bytes, size, std::move(decoded));
  return PictureVerdict::kShows;
}

std::unique_ptr<DecodedPicture> GdiplusDecoder::DecodeNew(const std::uint8_t* bytes, std::size_t size) {
  if (!session_.ok() || !bytes || size == 0 || size > UINT_MAX) return nullptr;
  // A header that claims more than we can hold is not handed to GDI+, which
  // would try to allocate all of it.
  if (const auto declared = DeclaredPictureSize(bytes, size); declared && !PictureSizeFits(*declared))
    return nullptr;
  // The stream copies the bytes; GDI+ reads from it for as long as the bitmap lives.
  const gdiplus::Stream stream(SHCreateMemStream(bytes, static_cast<UINT>(size)));
  if (!stream) return nullptr;
  gdiplus::Bitmap bitmap;
  if (GdipCreateBitmapFromStream(stream.get(), bitmap.put()) != Ok) return nullptr;
  try {
    return DecodeBitmap(bitmap.get());
  } catch (const std::bad_alloc&) {
    return nullptr;  // a picture too large for memory is a picture that does not decode
  }
}

}  // namespace velmarin::kit
