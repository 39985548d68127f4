// The two passes of the resampler, shared by its reference and SSE2 paths.
//
// A picture is scaled down its columns first (source rows into an intermediate
// row of 16-bit channels), then along that row. Every output pixel is a sum of
// source pixels times non-negative weights that add up to exactly kWeightOne,
// and both passes round the same way on every channel. So a flat colour stays
// flat, and colour never exceeds alpha since every step is monotonic.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/pixels/pixmap.h"

namespace velmarin::kit {

// Weights are 1.14 fixed point: they and the intermediate values (8.7 fixed
// point, at most 255 << 7) both fit the signed 16-bit lanes of pmaddwd, and a
// weighted sum stays below 2^31.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kMidBits = 7;

// Which source pixels, with which weights, make each output pixel on one axis.
// Every output has the same even number of taps (unused ones weigh 0 and point
// at a valid pixel), so that the SSE2 passes can take them in pairs.
struct AxisTaps {
  int taps = 0;
  // Source and output the same length: each output takes its own pixel at
  // full weight, which the SSE2 row pass turns into a plain conversion.
  bool identity = false;
  std::vector<int> index;           // size outputs * taps, within the source piece
  std::vector<std::int16_t> weight; // same size

  const int* index_of(int out) const { return index.data() + static_cast<std::size_t>(out) * taps; }
  const std::int16_t* weight_of(int out) const { return weight.data() + static_cast<std::size_t>(out) * taps; }
};

// Taps for scaling src_len pixels to dst_len (both > 0): bilinear with pixel
// centres aligned, or the area average when shrinking by more than two.
AxisTaps MakeAxisTaps(int src_len, int dst_len);

// One output row of the column pass: rows[t] weighted by weight[t], for `width`
// pixels, into mid (four 16-bit channels a pixel, B G R A).
// The reference does pixels [begin, end), so the SSE2 path can hand it its tail.
void ColumnPassScalar(const Pixel* const* rows, const std::int16_t* weight, int taps, int begin, int end,
                      std::int16_t* mid);
void ColumnPassSse2(const Pixel* const* rows, const std::int16_t* weight, int taps, int width,
                    std::int16_t* mid);

// The row pass: mid resampled by taps into `count` output pixels.
void RowPassScalar(const std::int16_t* mid, const AxisTaps& taps, int count, Pixel* out);
void RowPassSse2(const std::int16_t* mid, const AxisTaps& taps, int count, Pixel* out);

// The last rounding step of both passes, shared so they cannot drift apart.
constexpr int RoundColumn(int sum) { return (sum + (1 << (kMidBits - 1))) >> kMidBits; }
constexpr unsigned RoundRow(int sum) {
  return static_cast<unsigned>(sum + (1 << (kWeightBits + kMidBits - 1))) >> (kWeightBits + kMidBits);
}

}  // namespace velmarin::kit
