// Stand-in scalar blend until the kernels land; replaced by theirs on merge.
#include "kit/blend.h"

namespace velmarin::kit {

// Each channel becomes source times alpha/255 plus destination times (255 - a)/255, where a is
// source alpha times alpha/255; source colours are not scaled by their own alpha, so they count as
// premultiplied. Alpha 255 with source A 128 over destination A 255 gives A 128 + 127 = 255.
void BlendSpanScalar(Pixel* dst, const Pixel* src, int count, unsigned alpha) {
  const unsigned k = alpha & 0xFF;
  for (int i = 0; i < count; ++i) {
    const Pixel s = src[i];
    const unsigned a = MulDiv255(PixelA(s), k);
    const Pixel d = dst[i];
    const unsigned inv = 255 - a;
    dst[i] = MakePixel(a + MulDiv255(PixelA(d), inv), MulDiv255(PixelR(s), k) + MulDiv255(PixelR(d), inv),
                       MulDiv255(PixelG(s), k) + MulDiv255(PixelG(d), inv),
                       MulDiv255(PixelB(s), k) + MulDiv255(PixelB(d), inv));
  }
}

void BlendSpanSse2(Pixel* dst, const Pixel* src, int count, unsigned alpha) {
  BlendSpanScalar(dst, src, count, alpha);
}

BlendSpanFn BlendSpan() { return BlendSpanScalar; }
void ForceScalarKernels(bool) {}

// Blends only where clip, destination bounds and the source placed at x, y overlap; subtracting x
// and y maps back into the source, so with the overlap starting at column 0, x = -3 reads from
// source column 3.
void BlendPixmap(PixmapView dst, ConstPixmapView src, int x, int y, int alpha, const Rect& clip) {
  const Rect area = clip.intersect(dst.bounds()).intersect({x, y, src.width, src.height});
  for (int row = area.y; row < area.bottom(); ++row)
    BlendSpanScalar(dst.row(row) + area.x, src.row(row - y) + (area.x - x), area.w, static_cast<unsigned>(alpha));
}

void CopyPixmap(PixmapView dst, ConstPixmapView src, int x, int y, const Rect& clip) {
  const Rect area = clip.intersect(dst.bounds()).intersect({x, y, src.width, src.height});
  for (int row = area.y; row < area.bottom(); ++row)
    for (int i = 0; i < area.w; ++i) dst.row(row)[area.x + i] = src.row(row - y)[area.x - x + i];
}

}  // namespace velmarin::kit
