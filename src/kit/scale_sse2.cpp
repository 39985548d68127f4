// The resampler's two passes with SSE2 (pmaddwd on tap pairs), byte for byte
// the reference passes.
#include "kit/scale_passes.h"
#include "kit/simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstring>

namespace velmarin::kit {
namespace {

// Two neighbouring taps' weights as one pmaddwd operand: w0 in the even lanes,
// w1 in the odd ones.
inline __m128i WeightPair(const std::int16_t* w) {
  std::int32_t pair;
  std::memcpy(&pair, w, sizeof pair);
  return _mm_set1_epi32(pair);
}

}  // namespace

VELMARIN_SSE2_ENTRY void ColumnPassSse2(const Pixel* const* rows, const std::int16_t* weight, int taps,
                                        int width, std::int16_t* mid) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi32(1 << (kMidBits - 1));
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    __m128i sum0 = zero, sum1 = zero, sum2 = zero, sum3 = zero;
    for (int t = 0; t < taps; t += 2) {
      const __m128i w = WeightPair(weight + t);
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t] + x));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[t + 1] + x));
      // Bytes of the two rows interleaved, then widened: each pmaddwd gives
      // one pixel's four channel sums for this pair of rows.
      const __m128i ab_lo = _mm_unpacklo_epi8(a, b), ab_hi = _mm_unpackhi_epi8(a, b);
      sum0 = _mm_add_epi32(sum0, _mm_madd_epi16(_mm_unpacklo_epi8(ab_lo, zero), w));
      sum1 = _mm_add_epi32(sum1, _mm_madd_epi16(_mm_unpackhi_epi8(ab_lo, zero), w));
      sum2 = _mm_add_epi32(sum2, _mm_madd_epi16(_mm_unpacklo_epi8(ab_hi, zero), w));
      sum3 = _mm_add_epi32(sum3, _mm_madd_epi16(_mm_unpackhi_epi8(ab_hi, zero), w));
    }
    sum0 = _mm_srai_epi32(_mm_add_epi32(sum0, half), kMidBits);
    sum1 = _mm_srai_epi32(_mm_add_epi32(sum1, half), kMidBits);
    sum2 = _mm_srai_epi32(_mm_add_epi32(sum2, half), kMidBits);
    sum3 = _mm_srai_epi32(_mm_add_epi32(sum3, half), kMidBits);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mid + 4 * x), _mm_packs_epi32(sum0, sum1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mid + 4 * x + 8), _mm_packs_epi32(sum2, sum3));
  }
  ColumnPassScalar(rows, weight, taps, x, width, mid);
}

VELMARIN_SSE2_ENTRY void RowPassSse2(const std::int16_t* mid, const AxisTaps& taps, int count, Pixel* out) {
  const __m128i half = _mm_set1_epi32(1 << (kWeightBits + kMidBits - 1));
  for (int i = 0; i < count; ++i) {
    const int* index = taps.index_of(i);
    const std::int16_t* weight = taps.weight_of(i);
    __m128i sum = _mm_setzero_si128();
    for (int t = 0; t < taps.taps; t += 2) {
      const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mid + 4 * index[t]));
      const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mid + 4 * index[t + 1]));
      sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpacklo_epi16(a, b), WeightPair(weight + t)));
    }
    sum = _mm_srai_epi32(_mm_add_epi32(sum, half), kWeightBits + kMidBits);
    const __m128i packed = _mm_packs_epi32(sum, sum);
    out[i] = static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
  }
}

}  // namespace velmarin::kit

#else  // no SSE2 on this target: the reference stands in

namespace velmarin::kit {
void ColumnPassSse2(const Pixel* const* rows, const std::int16_t* weight, int taps, int width,
                    std::int16_t* mid) {
  ColumnPassScalar(rows, weight, taps, 0, width, mid);
}
void RowPassSse2(const std::int16_t* mid, const AxisTaps& taps, int count, Pixel* out) {
  RowPassScalar(mid, taps, count, out);
}
}  // namespace velmarin::kit

#endif
