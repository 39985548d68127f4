// Seeded random pictures for the kernel tests and benchmarks, and their comparison.
#pragma once

#include <random>

#include "kit/pixels/pixmap.h"

namespace velmarin::test {

// A valid premultiplied pixel. A quarter of them are fully transparent or
// opaque, the alphas where the kernels take shortcuts.
inline kit::Pixel RandomPremultiplied(std::mt19937& rng) {
  std::uniform_int_distribution<unsigned> byte(0, 255), kind(0, 7);
  unsigned a = byte(rng);
  switch (kind(rng)) {
    case 0: a = 0; break;
    case 1: a = 255; break;
    default: break;
  }
  return kit::PremultipliedPixel(a, byte(rng), byte(rng), byte(rng));
}

inline void FillRandom(kit::PixmapView p, std::mt19937& rng) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.at(x, y) = RandomPremultiplied(rng);
}

inline kit::Pixmap RandomPixmap(int width, int height, unsigned seed) {
  std::mt19937 rng(seed);
  kit::Pixmap p(width, height);
  FillRandom(p.view(), rng);
  return p;
}

// Same size and the same bytes in every pixel.
inline bool SamePixels(kit::ConstPixmapView a, kit::ConstPixmapView b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.row(y)[x] != b.row(y)[x]) return false;
  return true;
}

}  // namespace velmarin::test
