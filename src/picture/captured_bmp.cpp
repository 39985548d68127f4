// Building the Captured BMP: its headers, and its rows from a window picture.
#include "picture/captured_bmp.h"

#include <climits>
#include <cstring>

#include "kit/pixels/picture_header.h"
#include "picture/byte_ops.h"

namespace velmarin::picture {
namespace {

void WriteHeaders(std::uint8_t* out, int width, int height, std::size_t image_bytes) {
  std::memset(out, 0, kCapturedBmpHeaderBytes);
  out[0] = 'B';
  out[1] = 'M';
  PokeValue(static_cast<std::uint32_t>(kCapturedBmpHeaderBytes + image_bytes), out + 2);
  PokeValue(kCapturedBmpHeaderBytes, out + 10);
  PokeValue(40, out + 14);
  PokeValue(static_cast<std::uint32_t>(width), out + 18);
  PokeValue(static_cast<std::uint32_t>(height), out + 22);
  PokeUInt16(1, out + 26);
  PokeUInt16(24, out + 28);
  PokeValue(static_cast<std::uint32_t>(image_bytes), out + 34);
}

// The colour bytes of `count` pixels, 3 each. Four pixels at a time go out as
// three 32-bit words: the bytes B G R of each pixel, in memory order on the
// little-endian machines we run on.
void PackColours(const kit::Pixel* in, int count, std::uint8_t* out) {
  int i = 0;
  for (; i + 4 <= count; i += 4, out += 12) {
    const std::uint32_t p0 = in[i], p1 = in[i + 1], p2 = in[i + 2], p3 = in[i + 3];
    // Three stores of their own: one store of a packed array would stall
    // on reading back the words just written.
    const std::uint32_t w0 = (p0 & 0xFFFFFF) | (p1 << 24);
    const std::uint32_t w1 = ((p1 >> 8) & 0xFFFF) | (p2 << 16);
    const std::uint32_t w2 = ((p2 >> 16) & 0xFF) | (p3 << 8);
    std::memcpy(out, &w0, 4);
    std::memcpy(out + 4, &w1, 4);
    std::memcpy(out + 8, &w2, 4);
  }
  for (; i < count; ++i, out += 3) {
    out[0] = static_cast<std::uint8_t>(kit::PixelB(in[i]));
    out[1] = static_cast<std::uint8_t>(kit::PixelG(in[i]));
    out[2] = static_cast<std::uint8_t>(kit::PixelR(in[i]));
  }
}

}  // namespace

std::size_t CapturedBmpRowBytes(int width) {
  if (width <= 0) return 0;
  return (static_cast<std::size_t>(width) * 24 + 31) / 32 * 4;
}

int CaptureSide(int own, std::int32_t argument) {
  long long side = own;
  if (argument > 0) {
    side = argument;
  } else if (argument < 0) {
    // -1 .. -9 still give a tenth: a smaller picture would say nothing.
    long long percent = -static_cast<long long>(argument);
    if (percent < 10) percent = 10;
    const long long scaled = static_cast<long long>(own) * percent;
    side = (scaled >= 0 ? scaled + 50 : scaled - 50) / 100;  // half away from zero
  }
  return side > 0 && side <= INT_MAX ? static_cast<int>(side) : 0;
}

bool CaptureSizeFits(int width, int height) { return kit::PictureSizeFits({width, height}); }

runtime::ByteArray NewCapturedBmp(int width, int height) {
  if (!CaptureSizeFits(width, height)) return {};
  const std::size_t row = CapturedBmpRowBytes(width);
  const std::size_t image = row * static_cast<std::size_t>(height);
  runtime::ByteArray bmp = runtime::ByteArray::ForFilling(kCapturedBmpHeaderBytes + image);
  WriteHeaders(bmp.data(), width, height, image);
  const std::size_t used = static_cast<std::size_t>(width) * 3;
  if (used < row) {
    std::uint8_t* rows = bmp.data() + kCapturedBmpHeaderBytes;
    for (int y = 0; y < height; ++y) std::memset(rows + y * row + used, 0, row - used);
  }
  return bmp;
}

runtime::ByteArray CapturedBmpFromPicture(kit::ConstPixmapView picture, const kit::Rect& area) {
  runtime::ByteArray bmp = NewCapturedBmp(area.w, area.h);
  if (bmp.empty()) return bmp;
  const std::size_t row = CapturedBmpRowBytes(area.w);
  std::uint8_t* rows = bmp.data() + kCapturedBmpHeaderBytes;
  const kit::Rect inside = area.intersect(picture.bounds());
  const std::size_t left_black = inside.empty() ? 0 : static_cast<std::size_t>(inside.x - area.x) * 3;
  const std::size_t shown = static_cast<std::size_t>(inside.w) * 3;
  const std::size_t all = static_cast<std::size_t>(area.w) * 3;
  for (int y = 0; y < area.h; ++y) {
    // The picture's top row is the file's last.
    std::uint8_t* out = rows + static_cast<std::size_t>(area.h - 1 - y) * row;
    const int from = area.y + y;
    if (inside.empty() || from < inside.y || from >= inside.bottom()) {
      std::memset(out, 0, all);
      continue;
    }
    std::memset(out, 0, left_black);
    PackColours(picture.row(from) + inside.x, inside.w, out + left_black);
    std::memset(out + left_black + shown, 0, all - left_black - shown);
  }
  return bmp;
}

}  // namespace velmarin::picture
