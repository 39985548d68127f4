/*
 * Pixmap owns a zero-filled, 16-byte-aligned block of width x height pixels, and PixmapView fills
 * rectangles clipped to its bounds; a move leaves the source empty at 0 x 0.
 */
#include "kit/pixmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace velmarin::kit {

void PixmapView::fill(Pixel p) const { fill(bounds(), p); }

void PixmapView::fill(const Rect& r, Pixel p) const {
  const Rect c = r.intersect(bounds());
  // Clipping first keeps each write inside the picture; an off-picture rectangle writes nothing.
  for (int y = c.y; y < c.bottom(); ++y) std::fill_n(row(y) + c.x, c.w, p);
}

void Pixmap::AlignedFree::operator()(Pixel* p) const {
#ifdef _WIN32
  // The release has to match the allocator the constructor picked for the platform.
  _aligned_free(p);
#else
  std::free(p);
#endif
}

Pixmap::Pixmap(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // Negative or zero sizes give an empty picture with both sizes 0 and no memory.
  if (count == 0) {
    width_ = height_ = 0;
    return;
  }
  // Rounds up to a multiple of 16, which aligned_alloc requires; for example, 12 bytes become 16.
  const std::size_t bytes = (count * sizeof(Pixel) + 15) & ~std::size_t{15};
#ifdef _WIN32
  void* memory = _aligned_malloc(bytes, 16);
#else
  void* memory = std::aligned_alloc(16, bytes);
#endif
  if (!memory) throw std::bad_alloc();
  std::memset(memory, 0, bytes);
  pixels_.reset(static_cast<Pixel*>(memory));
}

Pixmap::Pixmap(Pixmap&& other) noexcept
    : pixels_(std::move(other.pixels_)), width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Pixmap& Pixmap::operator=(Pixmap&& other) noexcept {
  pixels_ = std::move(other.pixels_);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  return *this;
}

Pixmap Pixmap::clone() const {
  Pixmap copy(width_, height_);
  if (!empty()) std::memcpy(copy.data(), data(), sizeof(Pixel) * width_ * height_);
  return copy;
}

}  // namespace velmarin::kit
