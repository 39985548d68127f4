// The owned picture's memory, and filling views.
#include "kit/pixels/pixmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmarin::kit {

// Fills views and manages the Pixmap's own memory. A Pixmap asks for 16-byte aligned, zero-filled
// storage from the platform's allocator and releases it through the matching free; a move leaves
// the source empty. fill clips its rectangle to the view's bounds and writes row by row, so it
// honours the stride.
void PixmapView::fill(Pixel p) const { fill(bounds(), p); }

void PixmapView::fill(const Rect& r, Pixel p) const {
  const Rect c = r.intersect(bounds());
  for (int y = c.y; y < c.bottom(); ++y) std::fill_n(row(y) + c.x, c.w, p);
}

void Pixmap::AlignedFree::operator()(Pixel* p) const {
#ifdef _WIN32
  _aligned_free(p);
#else
  std::free(p);
#endif
}

Pixmap::Pixmap(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // In 64 bits, so that no size wraps in a 32-bit size_t before it is checked.
  const unsigned long long count = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
  if (count > kMaxPixels) return;
  // Rounded up to a multiple of 16, as aligned_alloc requires; for example, 3 x 1 pixels is 12
  // bytes and becomes 16.
  const auto bytes = static_cast<std::size_t>((count * sizeof(Pixel) + 15) & ~15ull);
#ifdef _WIN32
  void* memory = _aligned_malloc(bytes, 16);
#else
  void* memory = std::aligned_alloc(16, bytes);
#endif
  // On failure width_ and height_ stay 0, so empty() reports the picture as empty.
  if (!memory) return;
  std::memset(memory, 0, bytes);
  pixels_.reset(static_cast<Pixel*>(memory));
  // The sizes are set only after the memory exists, so a non-empty Pixmap always has pixels.
  width_ = width;
  height_ = height;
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
  // Both pictures are packed (stride == width), so one memcpy copies every row; if allocation
  // fails, the empty copy is returned.
  if (!copy.empty()) std::memcpy(copy.data(), data(), sizeof(Pixel) * width_ * height_);
  return copy;
}

}  // namespace velmarin::kit
