// Reading the declared size out of picture headers, every offset checked.
#include "kit/pixels/picture_header.h"

#include <cstring>

namespace velmarin::kit {
namespace {

// PNG and JPEG store sizes big-endian; GIF and BMP store them little-endian.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
std::uint32_t Le16(const std::uint8_t* p) { return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8); }
std::uint32_t Le32(const std::uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

// The size is checked first, so memcmp never reads past short input.
bool StartsWith(const std::uint8_t* bytes, std::size_t size, const char* magic, std::size_t length) {
  return size >= length && std::memcmp(bytes, magic, length) == 0;
}

// The chunk length and type follow the 8-byte signature, so width sits at byte 16 and height at
// byte 20. Input of 24 bytes reads up to byte 23.
std::optional<PictureSize> PngSize(const std::uint8_t* b, std::size_t n) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
  return PictureSize{Be32(b + 16), Be32(b + 20)};
}

std::optional<PictureSize> GifSize(const std::uint8_t* b, std::size_t n) {
  // The width and height follow the 6-byte signature.
  if (n < 10) return std::nullopt;
  return PictureSize{Le16(b + 6), Le16(b + 8)};
}

std::optional<PictureSize> BmpSize(const std::uint8_t* b, std::size_t n) {
  if (n < 18) return std::nullopt;
  // The 14-byte file header is followed by the DIB header, whose first 4 bytes give its own size.
  const std::uint32_t header = Le32(b + 14);
  if (header == 12) {  // the old core header: 16-bit sizes
    if (n < 14 + 12) return std::nullopt;
    return PictureSize{Le16(b + 18), Le16(b + 20)};
  }
  // Width and height are signed 32-bit values. A negative height means rows stored top-down, so
  // its magnitude is taken, in long long so that negating INT32_MIN fits.
  if (n < 14 + 12) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Le32(b + 18));
  const auto height = static_cast<std::int32_t>(Le32(b + 22));
  const long long rows = height < 0 ? -static_cast<long long>(height) : height;
  return PictureSize{width, rows};
}

// Walks the markers up to the first start-of-frame, which holds the size.
std::optional<PictureSize> JpegSize(const std::uint8_t* b, std::size_t n) {
  // Starts past the start-of-image marker already matched.
  std::size_t at = 2;
  // Keeps the marker and its 2-byte length within the input.
  while (at + 4 <= n) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // Standalone markers, which carry no length field.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker.
    const std::size_t length = Be16(b + at + 2);
    if (length < 2) return std::nullopt;
    const bool start_of_frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (start_of_frame) {
      // Height is at +5 and width at +7, after the precision byte, hence the swapped order.
      if (length < 7 || at + 9 > n) return std::nullopt;
      return PictureSize{Be16(b + at + 7), Be16(b + at + 5)};
    }
    // Example: at = 2 with length 16 moves on to at = 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> DeclaredPictureSize(const std::uint8_t* bytes, std::size_t size) {
  if (!bytes) return std::nullopt;
  if (StartsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) return PngSize(bytes, size);
  if (StartsWith(bytes, size, "GIF87a", 6) || StartsWith(bytes, size, "GIF89a", 6)) return GifSize(bytes, size);
  if (StartsWith(bytes, size, "BM", 2)) return BmpSize(bytes, size);
  if (StartsWith(bytes, size, "\xFF\xD8", 2)) return JpegSize(bytes, size);
  return std::nullopt;
}

// Both sides must be positive, neither may exceed kMaxPictureSide, and the area must not exceed
// kMaxPicturePixels.
bool PictureSizeFits(const PictureSize& size) {
  if (size.width <= 0 || size.height <= 0) return false;
  if (size.width > kMaxPictureSide || size.height > kMaxPictureSide) return false;
  return size.width * size.height <= kMaxPicturePixels;
}

}  // namespace velmarin::kit
