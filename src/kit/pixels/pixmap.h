// The kit's one pixel type: premultiplied BGRA pictures.
//
// A pixel is a uint32_t 0xAARRGGBB, which on the little-endian machines we run
// on lies in memory as the bytes B, G, R, A of a 32-bit Windows DIB. Colour
// channels are premultiplied by alpha, so none exceeds the alpha. Rows run top
// to bottom, `stride` pixels apart (stride >= width). A view does not own its
// pixels; a Pixmap does, and is move-only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/rect.h"

namespace velmarin::kit {

using Pixel = std::uint32_t;

constexpr Pixel MakePixel(unsigned a, unsigned r, unsigned g, unsigned b) {
  return (Pixel{a} << 24) | (Pixel{r} << 16) | (Pixel{g} << 8) | Pixel{b};
}
constexpr unsigned PixelA(Pixel p) { return p >> 24; }
constexpr unsigned PixelR(Pixel p) { return (p >> 16) & 0xFF; }
constexpr unsigned PixelG(Pixel p) { return (p >> 8) & 0xFF; }
constexpr unsigned PixelB(Pixel p) { return p & 0xFF; }

// x * y / 255 rounded to nearest, exact for every x, y in 0..255.
constexpr unsigned MulDiv255(unsigned x, unsigned y) {
  const unsigned t = x * y + 0x80;
  return (t + (t >> 8)) >> 8;
}

// A straight (non-premultiplied) colour turned into a premultiplied pixel.
constexpr Pixel PremultipliedPixel(unsigned a, unsigned r, unsigned g, unsigned b) {
  return MakePixel(a, MulDiv255(r, a), MulDiv255(g, a), MulDiv255(b, a));
}

// A straight 0xAARRGGBB colour, as the program gives it, as a premultiplied pixel.
constexpr Pixel PremultipliedFromArgb(std::uint32_t argb) {
  return PremultipliedPixel(argb >> 24, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

struct ConstPixmapView {
  const Pixel* pixels = nullptr;
  int width = 0, height = 0, stride = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  const Pixel* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  Pixel at(int x, int y) const { return row(y)[x]; }
  Rect bounds() const { return {0, 0, width, height}; }
  // The part of this picture inside r (which must lie within the bounds).
  ConstPixmapView sub(const Rect& r) const { return {row(r.y) + r.x, r.w, r.h, stride}; }
};

struct PixmapView {
  Pixel* pixels = nullptr;
  int width = 0, height = 0, stride = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  Pixel* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  Pixel& at(int x, int y) const { return row(y)[x]; }
  Rect bounds() const { return {0, 0, width, height}; }
  PixmapView sub(const Rect& r) const { return {row(r.y) + r.x, r.w, r.h, stride}; }
  operator ConstPixmapView() const { return {pixels, width, height, stride}; }

  void fill(Pixel p) const;
  void fill(const Rect& r, Pixel p) const;  // r is clipped to the bounds
};

// An owned picture whose rows are packed (stride == width), 16-byte aligned.
class Pixmap {
 public:
  // More pixels than this (1 GiB) are never asked for in earnest: such a
  // size is a fault, refused before any size arithmetic can wrap.
  static constexpr unsigned long long kMaxPixels = 1ull << 28;

  Pixmap() = default;
  // A picture of width x height, all transparent black. A size of 0 or less,
  // one above kMaxPixels, or memory that cannot be had gives the empty
  // picture: this never throws, since it runs inside window procedures.
  Pixmap(int width, int height);
  Pixmap(Pixmap&& other) noexcept;
  Pixmap& operator=(Pixmap&& other) noexcept;
  Pixmap(const Pixmap&) = delete;
  Pixmap& operator=(const Pixmap&) = delete;
  ~Pixmap() = default;

  Pixmap clone() const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  PixmapView view() { return {pixels_.get(), width_, height_, width_}; }
  ConstPixmapView view() const { return {pixels_.get(), width_, height_, width_}; }
  ConstPixmapView const_view() const { return view(); }
  Pixel* data() { return pixels_.get(); }
  const Pixel* data() const { return pixels_.get(); }

 private:
  struct AlignedFree {
    void operator()(Pixel* p) const;
  };
  std::unique_ptr<Pixel[], AlignedFree> pixels_;
  int width_ = 0, height_ = 0;
};

}  // namespace velmarin::kit
