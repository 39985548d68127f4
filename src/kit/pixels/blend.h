// Premultiplied source-over with a constant layer alpha, the one blend of the
// compositor. For a layer pixel s, window pixel d and layer alpha k (0..255):
//   s' = s * k / 255 per channel, then d = s' + d * (255 - s'.a) / 255,
// every division rounded to nearest exactly (MulDiv255). That is what
// AlphaBlend with AC_SRC_ALPHA and SourceConstantAlpha k gives.
#pragma once

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

using BlendSpanFn = void (*)(Pixel* dst, const Pixel* src, int count, unsigned alpha);

// The plain reference, and the SSE2 path that must give the same bytes.
void BlendSpanScalar(Pixel* dst, const Pixel* src, int count, unsigned alpha);
void BlendSpanSse2(Pixel* dst, const Pixel* src, int count, unsigned alpha);

// The same blend over the pixels of `under`, written to dst: one pass where a
// copy of under and a blend would take two. under may be dst itself; with a
// layer alpha of 0, dst becomes a copy of under.
using BlendOntoFn = void (*)(Pixel* dst, const Pixel* under, const Pixel* src, int count, unsigned alpha);
void BlendSpanOntoScalar(Pixel* dst, const Pixel* under, const Pixel* src, int count, unsigned alpha);
void BlendSpanOntoSse2(Pixel* dst, const Pixel* under, const Pixel* src, int count, unsigned alpha);

// The kernels in use: SSE2 where the processor has it, chosen once. Tests and
// benchmarks may force the scalar path.
BlendSpanFn BlendSpan();
BlendOntoFn BlendSpanOnto();
void ForceScalarKernels(bool force);

// Blends src with its top-left corner at (x, y) of dst, with layer alpha
// `alpha` (only its low 8 bits count, so -1 acts as 255), touching only the
// pixels of dst inside clip. Parts outside dst or clip are dropped.
void BlendPixmap(PixmapView dst, ConstPixmapView src, int x, int y, int alpha, const Rect& clip);
inline void BlendPixmap(PixmapView dst, ConstPixmapView src, int x, int y, int alpha = 255) {
  BlendPixmap(dst, src, x, y, alpha, dst.bounds());
}

// As BlendPixmap, but blended over the pixels of `under`, whose top-left
// corner lies at (ux, uy) of dst: dst is written inside clip, src and under.
void BlendPixmapOnto(PixmapView dst, ConstPixmapView under, int ux, int uy, ConstPixmapView src, int x, int y,
                     int alpha, const Rect& clip);

// Copies src to (x, y) of dst unchanged, clipped the same way.
void CopyPixmap(PixmapView dst, ConstPixmapView src, int x, int y, const Rect& clip);

}  // namespace velmarin::kit
