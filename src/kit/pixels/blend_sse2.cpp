// The layer blend four pixels at a time with SSE2, byte for byte the reference.
#include "kit/pixels/blend.h"
#include "kit/pixels/blend_pixel.h"
#include "kit/pixels/simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace velmarin::kit {
namespace {

// a * b / 255 rounded, on eight 16-bit lanes holding products below 65536 - 128.
// The multiply by 0x0101 keeping the high half is (t + (t >> 8)) >> 8 in one step.
inline __m128i MulDiv255x8(__m128i a, __m128i b) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(0x80));
  return _mm_mulhi_epu16(t, _mm_set1_epi16(0x0101));
}

// Each pixel's alpha (lane 3 of its four) copied to its colour lanes.
inline __m128i SpreadAlpha(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// s (two pixels, 16-bit lanes, already scaled by the layer alpha) over d.
inline __m128i Over(__m128i s, __m128i d) {
  const __m128i inv = _mm_xor_si128(SpreadAlpha(s), _mm_set1_epi16(0xFF));
  return _mm_add_epi16(s, MulDiv255x8(d, inv));
}

// The body, for dst 16-byte aligned and count a multiple of four. With the
// full layer alpha the multiply by k drops out and opaque quads are copies.
template <bool kFullAlpha>
void BlendQuads(Pixel* dst, const Pixel* under, const Pixel* src, int count, unsigned k) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i kk = _mm_set1_epi16(static_cast<short>(k));
  const bool in_place = dst == under;
  for (int i = 0; i < count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i* d_at = reinterpret_cast<__m128i*>(dst + i);
    const auto* u_at = reinterpret_cast<const __m128i*>(under + i);
    // Transparent stretches of a layer are common: what lies under stays.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) {
      if (!in_place) _mm_store_si128(d_at, _mm_loadu_si128(u_at));
      continue;
    }
    if (kFullAlpha && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha_bits), alpha_bits)) == 0xFFFF) {
      _mm_store_si128(d_at, s);
      continue;
    }
    __m128i s_lo = _mm_unpacklo_epi8(s, zero), s_hi = _mm_unpackhi_epi8(s, zero);
    if (!kFullAlpha) {
      s_lo = MulDiv255x8(s_lo, kk);
      s_hi = MulDiv255x8(s_hi, kk);
    }
    const __m128i d = _mm_loadu_si128(u_at);
    const __m128i lo = Over(s_lo, _mm_unpacklo_epi8(d, zero));
    const __m128i hi = Over(s_hi, _mm_unpackhi_epi8(d, zero));
    // The saturating pack matches the reference's clamp for malformed input.
    _mm_store_si128(d_at, _mm_packus_epi16(lo, hi));
  }
}

}  // namespace

VELMARIN_ALIGNED_ENTRY void BlendSpanOntoSse2(Pixel* dst, const Pixel* under, const Pixel* src, int count,
                                           unsigned alpha) {
  const unsigned k = alpha & 0xFF;
  if (count <= 0) return;
  if (k == 0) {
    if (dst != under) std::memmove(dst, under, sizeof(Pixel) * static_cast<std::size_t>(count));
    return;
  }
  // Head: single pixels until dst sits on a 16-byte boundary.
  while (count > 0 && (reinterpret_cast<std::uintptr_t>(dst) & 15) != 0) {
    *dst++ = BlendPixel(*under++, *src++, k);
    --count;
  }
  const int body = count & ~3;
  if (k == 255)
    BlendQuads<true>(dst, under, src, body, k);
  else
    BlendQuads<false>(dst, under, src, body, k);
  for (int i = body; i < count; ++i) dst[i] = BlendPixel(under[i], src[i], k);
}

VELMARIN_ALIGNED_ENTRY void BlendSpanSse2(Pixel* dst, const Pixel* src, int count, unsigned alpha) {
  BlendSpanOntoSse2(dst, dst, src, count, alpha);
}

}  // namespace velmarin::kit

#else  // no SSE2 on this target: the reference stands in

namespace velmarin::kit {
void BlendSpanSse2(Pixel* dst, const Pixel* src, int count, unsigned alpha) {
  BlendSpanScalar(dst, src, count, alpha);
}
void BlendSpanOntoSse2(Pixel* dst, const Pixel* under, const Pixel* src, int count, unsigned alpha) {
  BlendSpanOntoScalar(dst, under, src, count, alpha);
}
}  // namespace velmarin::kit

#endif
