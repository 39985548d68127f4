// The resampler's two passes with SSE2 (pmaddwd on tap pairs), byte for byte
// the reference passes.
#include "kit/pixels/scale_passes.h"
#include "kit/pixels/simd.h"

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

// Adds rows a and b, weighted by the pair w, to the four pixels' channel sums.
inline void AddRowPair(__m128i a, __m128i b, __m128i w, __m128i sum[4]) {
  const __m128i zero = _mm_setzero_si128();
  // Bytes of the two rows interleaved, then widened: each pmaddwd gives one
  // pixel's four channel sums for this pair of rows.
  const __m128i ab_lo = _mm_unpacklo_epi8(a, b), ab_hi = _mm_unpackhi_epi8(a, b);
  sum[0] = _mm_add_epi32(sum[0], _mm_madd_epi16(_mm_unpacklo_epi8(ab_lo, zero), w));
  sum[1] = _mm_add_epi32(sum[1], _mm_madd_epi16(_mm_unpackhi_epi8(ab_lo, zero), w));
  sum[2] = _mm_add_epi32(sum[2], _mm_madd_epi16(_mm_unpacklo_epi8(ab_hi, zero), w));
  sum[3] = _mm_add_epi32(sum[3], _mm_madd_epi16(_mm_unpackhi_epi8(ab_hi, zero), w));
}

// Rounds four pixels' sums to 8.7 fixed point and stores them.
inline void StoreMid(__m128i sum[4], std::int16_t* mid) {
  const __m128i half = _mm_set1_epi32(1 << (kMidBits - 1));
  for (int i = 0; i < 4; ++i) sum[i] = _mm_srai_epi32(_mm_add_epi32(sum[i], half), kMidBits);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(mid), _mm_packs_epi32(sum[0], sum[1]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(mid + 8), _mm_packs_epi32(sum[2], sum[3]));
}

inline __m128i LoadQuad(const Pixel* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Rounds one output pixel's channel sums to bytes.
inline __m128i RoundRowSums(__m128i sum) {
  const __m128i half = _mm_set1_epi32(1 << (kWeightBits + kMidBits - 1));
  return _mm_srai_epi32(_mm_add_epi32(sum, half), kWeightBits + kMidBits);
}

// One output pixel's channel sums over all its taps.
inline __m128i RowSums(const std::int16_t* mid, const int* index, const std::int16_t* weight, int taps) {
  __m128i sum = _mm_setzero_si128();
  for (int t = 0; t < taps; t += 2) {
    const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mid + 4 * index[t]));
    const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mid + 4 * index[t + 1]));
    sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpacklo_epi16(a, b), WeightPair(weight + t)));
  }
  return sum;
}

}  // namespace

VELMARIN_ALIGNED_ENTRY void ColumnPassSse2(const Pixel* const* rows, const std::int16_t* weight, int taps,
                                        int width, std::int16_t* mid) {
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    __m128i sum[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    for (int t = 0; t < taps; t += 2)
      AddRowPair(LoadQuad(rows[t] + x), LoadQuad(rows[t + 1] + x), WeightPair(weight + t), sum);
    StoreMid(sum, mid + 4 * x);
  }
  ColumnPassScalar(rows, weight, taps, x, width, mid);
}

VELMARIN_ALIGNED_ENTRY void RowPassSse2(const std::int16_t* mid, const AxisTaps& taps, int count, Pixel* out) {
  int i = 0;
  if (taps.identity) {
    // The weighted sum is mid << kWeightBits, so its rounding comes down to
    // rounding mid itself; nine-slice edges stretched only downwards land here.
    const __m128i half = _mm_set1_epi16(1 << (kMidBits - 1));
    for (; i + 4 <= count; i += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + 4 * i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mid + 4 * i + 8));
      const __m128i bytes = _mm_packus_epi16(_mm_srai_epi16(_mm_add_epi16(a, half), kMidBits),
                                             _mm_srai_epi16(_mm_add_epi16(b, half), kMidBits));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
    }
  }
  for (; i < count; ++i) {
    const __m128i sums = RoundRowSums(RowSums(mid, taps.index_of(i), taps.weight_of(i), taps.taps));
    const __m128i words = _mm_packs_epi32(sums, sums);
    out[i] = static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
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
