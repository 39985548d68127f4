// The reference blend, clipping, and the choice of kernel.
#include "kit/pixels/blend.h"

#include <atomic>
#include <cstring>

#include "kit/pixels/blend_pixel.h"
#include "kit/pixels/simd.h"

namespace velmarin::kit {
namespace {

// Set by ForceScalarKernels and read at each kernel choice; relaxed order is used because no other
// data is published through this flag.
std::atomic<bool> force_scalar{false};

// On x86-64, SSE2 is part of the base instruction set. On 32-bit x86 the processor must be asked
// at run time. Other targets report no SSE2.
bool CpuHasSse2() {
#if defined(__x86_64__)
  return true;
#elif defined(__i386__)
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse2");
#else
  return false;
#endif
}

// Where src placed at (x, y) lands in dst, cut to dst and clip. Computed in
// 64 bits so that far-off positions cannot overflow.
Rect Placement(const Rect& dst_bounds, int src_w, int src_h, int x, int y, const Rect& clip) {
  // Example: a 100 x 100 dst with clip equal to its bounds, and a 50 x 40 src at (-10, 90). Then l
  // = 0, t = 90, r = min(40, 100) = 40 and b = min(130, 100) = 100, giving {0, 90, 40, 10}.
  const Rect area = dst_bounds.intersect(clip);
  if (area.empty() || src_w <= 0 || src_h <= 0) return {};
  const long long l = std::max<long long>(x, area.x), t = std::max<long long>(y, area.y);
  const long long r = std::min<long long>(static_cast<long long>(x) + src_w, area.right());
  const long long b = std::min<long long>(static_cast<long long>(y) + src_h, area.bottom());
  if (r <= l || b <= t) return {};
  return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
}

}  // namespace

void BlendSpanScalar(Pixel* dst, const Pixel* src, int count, unsigned alpha) {
  BlendSpanOntoScalar(dst, dst, src, count, alpha);
}

void BlendSpanOntoScalar(Pixel* dst, const Pixel* under, const Pixel* src, int count, unsigned alpha) {
  // Only the low 8 bits count, so 256 behaves as 0.
  const unsigned k = alpha & 0xFF;
  // Checked before the copy so that a negative count never reaches memmove as a huge size.
  if (count <= 0) return;
  if (k == 0) {
    // memmove rather than memcpy, since under and dst may overlap.
    if (dst != under) std::memmove(dst, under, sizeof(Pixel) * static_cast<std::size_t>(count));
    return;
  }
  for (int i = 0; i < count; ++i) dst[i] = BlendPixel(under[i], src[i], k);
}

bool UseSse2Kernels() {
  // The probe runs once, on the first call; static local initialisation is thread-safe.
  static const bool has_sse2 = CpuHasSse2();
  return has_sse2 && !force_scalar.load(std::memory_order_relaxed);
}

// The choice is made per call, so ForceScalarKernels affects later calls but not a pointer already
// fetched.
BlendSpanFn BlendSpan() { return UseSse2Kernels() ? BlendSpanSse2 : BlendSpanScalar; }
BlendOntoFn BlendSpanOnto() { return UseSse2Kernels() ? BlendSpanOntoSse2 : BlendSpanOntoScalar; }

void ForceScalarKernels(bool force) { force_scalar.store(force, std::memory_order_relaxed); }

void BlendPixmap(PixmapView dst, ConstPixmapView src, int x, int y, int alpha, const Rect& clip) {
  const unsigned k = static_cast<unsigned>(alpha) & 0xFF;
  const Rect r = Placement(dst.bounds(), src.width, src.height, x, y, clip);
  // With layer alpha 0 the blend leaves dst as it is, so the rows are skipped.
  if (r.empty() || k == 0) return;
  const BlendSpanFn blend = BlendSpan();
  // row - y is the matching src row, and r.x - x is never negative because Placement keeps r.x >=
  // x.
  for (int row = r.y; row < r.bottom(); ++row)
    blend(dst.row(row) + r.x, src.row(row - y) + (r.x - x), r.w, k);
}

void BlendPixmapOnto(PixmapView dst, ConstPixmapView under, int ux, int uy, ConstPixmapView src, int x, int y,
                     int alpha, const Rect& clip) {
  // The clip is narrowed to under's rectangle so that each written pixel has an under pixel to
  // read.
  const Rect r = Placement(dst.bounds(), src.width, src.height, x, y,
                           clip.intersect({ux, uy, under.width, under.height}));
  // There is no alpha-0 shortcut here: the kernel must still copy under into dst.
  if (r.empty()) return;
  const BlendOntoFn blend = BlendSpanOnto();
  for (int row = r.y; row < r.bottom(); ++row)
    blend(dst.row(row) + r.x, under.row(row - uy) + (r.x - ux), src.row(row - y) + (r.x - x), r.w,
          static_cast<unsigned>(alpha));
}

void CopyPixmap(PixmapView dst, ConstPixmapView src, int x, int y, const Rect& clip) {
  const Rect r = Placement(dst.bounds(), src.width, src.height, x, y, clip);
  // An empty placement yields zero rows, so nothing is copied.
  for (int row = r.y; row < r.bottom(); ++row)
    std::memcpy(dst.row(row) + r.x, src.row(row - y) + (r.x - x), sizeof(Pixel) * r.w);
}

}  // namespace velmarin::kit
