// One pixel of the layer blend, shared by the reference span and the SSE2
// path's unaligned head and tail so that both give the same bytes.
#pragma once

#include <algorithm>

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

// Every channel of p times k / 255, rounded exactly.
inline Pixel ScalePixel(Pixel p, unsigned k) {
  return MakePixel(MulDiv255(PixelA(p), k), MulDiv255(PixelR(p), k), MulDiv255(PixelG(p), k),
                   MulDiv255(PixelB(p), k));
}

// d under s with layer alpha k (1..255). Valid premultiplied input never
// exceeds 255; the clamp only keeps malformed pixels (colour above alpha) in
// step with the SSE2 path's saturating pack.
inline Pixel BlendPixel(Pixel d, Pixel s, unsigned k) {
  if (k != 255) s = ScalePixel(s, k);
  const unsigned inv = 255 - PixelA(s);
  if (inv == 0) return s;
  if (s == 0) return d;
  const auto over = [inv](unsigned sc, unsigned dc) { return std::min(sc + MulDiv255(dc, inv), 255u); };
  return MakePixel(over(PixelA(s), PixelA(d)), over(PixelR(s), PixelR(d)), over(PixelG(s), PixelG(d)),
                   over(PixelB(s), PixelB(d)));
}

}  // namespace velmarin::kit
