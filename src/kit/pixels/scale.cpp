// Resampling of premultiplied pictures: the taps, the reference passes and the
// driver that runs them row by row.
#include "kit/pixels/scale.h"

#include <algorithm>
#include <cstring>

#include "kit/pixels/scale_passes.h"
#include "kit/pixels/simd.h"
#include "kit/pixels/floor_div.h"

namespace velmarin::kit {
namespace {

// Output i's centre sits at (i + 0.5) * src / dst - 0.5 in source pixels;
// all in integers (units of 1 / 2dst) so that every build gets the same taps.
void BilinearTaps(int src_len, int dst_len, AxisTaps& t) {
  const long long den = 2LL * dst_len;
  for (int i = 0; i < dst_len; ++i) {
    const long long num = (2LL * i + 1) * src_len - dst_len;
    const long long left = FloorDiv(num, den);
    const long long frac = num - left * den;
    const int right_weight = static_cast<int>((frac * kWeightOne + dst_len) / den);
    int* index = t.index.data() + static_cast<std::size_t>(i) * 2;
    std::int16_t* weight = t.weight.data() + static_cast<std::size_t>(i) * 2;
    index[0] = static_cast<int>(std::clamp<long long>(left, 0, src_len - 1));
    index[1] = static_cast<int>(std::clamp<long long>(left + 1, 0, src_len - 1));
    weight[0] = static_cast<std::int16_t>(kWeightOne - right_weight);
    weight[1] = static_cast<std::int16_t>(right_weight);
  }
}

// Output i averages the source span [i * src / dst, (i + 1) * src / dst), the
// pixels at its ends by the part they cover. Weights are differences of the
// rounded running coverage, so they are never negative and sum to one exactly.
void BoxTaps(int src_len, int dst_len, AxisTaps& t) {
  for (int i = 0; i < dst_len; ++i) {
    // In units of 1 / dst source pixels.
    const long long begin = static_cast<long long>(i) * src_len, end = begin + src_len;
    const long long first = begin / dst_len, last = (end - 1) / dst_len;
    int* index = t.index.data() + static_cast<std::size_t>(i) * t.taps;
    std::int16_t* weight = t.weight.data() + static_cast<std::size_t>(i) * t.taps;
    long long covered = 0;
    int given = 0;
    for (int k = 0; k < t.taps; ++k) {
      const long long j = std::min(first + k, last);
      index[k] = static_cast<int>(j);
      if (first + k > last) {
        weight[k] = 0;
        continue;
      }
      covered += std::min((j + 1) * dst_len, end) - std::max(j * dst_len, begin);
      const int upto = static_cast<int>((covered * kWeightOne + src_len / 2) / src_len);
      weight[k] = static_cast<std::int16_t>(upto - given);
      given = upto;
    }
  }
}

}  // namespace

AxisTaps MakeAxisTaps(int src_len, int dst_len) {
  AxisTaps t;
  const bool box = src_len > 2LL * dst_len;
  // A span of src / dst pixels touches at most ceil(src / dst) + 1 of them.
  t.taps = box ? (src_len + dst_len - 1) / dst_len + 1 : 2;
  t.taps += t.taps & 1;
  t.index.resize(static_cast<std::size_t>(dst_len) * t.taps);
  t.weight.resize(t.index.size());
  t.identity = src_len == dst_len;
  if (box)
    BoxTaps(src_len, dst_len, t);
  else
    BilinearTaps(src_len, dst_len, t);
  return t;
}

void ColumnPassScalar(const Pixel* const* rows, const std::int16_t* weight, int taps, int begin, int end,
                      std::int16_t* mid) {
  for (int x = begin; x < end; ++x) {
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      for (int t = 0; t < taps; ++t) sum += weight[t] * static_cast<int>((rows[t][x] >> (8 * c)) & 0xFF);
      mid[4 * x + c] = static_cast<std::int16_t>(RoundColumn(sum));
    }
  }
}

void RowPassScalar(const std::int16_t* mid, const AxisTaps& taps, int count, Pixel* out) {
  for (int i = 0; i < count; ++i) {
    const int* index = taps.index_of(i);
    const std::int16_t* weight = taps.weight_of(i);
    Pixel p = 0;
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      for (int t = 0; t < taps.taps; ++t) sum += weight[t] * mid[4 * index[t] + c];
      p |= RoundRow(sum) << (8 * c);
    }
    out[i] = p;
  }
}

namespace {

// Both passes, one output row at a time: the taps, the intermediate row and
// the kernels, chosen once for a whole picture.
class Resampler {
 public:
  Resampler(int src_width, int src_height, int width, int height)
      : across_(MakeAxisTaps(src_width, width)),
        down_(MakeAxisTaps(src_height, height)),
        src_width_(src_width),
        width_(width),
        mid_(4 * static_cast<std::size_t>(src_width)),
        rows_(static_cast<std::size_t>(down_.taps)) {}

  int taps() const { return down_.taps; }

  // Output row y into `out`, from the source rows that row_of(source y) gives.
  template <typename RowOf>
  void Row(int y, RowOf row_of, Pixel* out) {
    const int* index = down_.index_of(y);
    for (int t = 0; t < down_.taps; ++t) rows_[static_cast<std::size_t>(t)] = row_of(index[t]);
    if (sse2_)
      ColumnPassSse2(rows_.data(), down_.weight_of(y), down_.taps, src_width_, mid_.data());
    else
      ColumnPassScalar(rows_.data(), down_.weight_of(y), down_.taps, 0, src_width_, mid_.data());
    (sse2_ ? RowPassSse2 : RowPassScalar)(mid_.data(), across_, width_, out);
  }

 private:
  const AxisTaps across_, down_;
  const int src_width_, width_;
  const bool sse2_ = UseSse2Kernels();
  std::vector<std::int16_t> mid_;
  std::vector<const Pixel*> rows_;
};

}  // namespace

void ScaleRect(ConstPixmapView src, const Rect& src_rect, PixmapView dst, const Rect& dst_rect) {
  if (src_rect.empty() || dst_rect.empty()) return;
  if (src_rect.intersect(src.bounds()) != src_rect || dst_rect.intersect(dst.bounds()) != dst_rect) return;
  if (src_rect.w == dst_rect.w && src_rect.h == dst_rect.h) {
    for (int y = 0; y < src_rect.h; ++y)
      std::memcpy(dst.row(dst_rect.y + y) + dst_rect.x, src.row(src_rect.y + y) + src_rect.x,
                  sizeof(Pixel) * src_rect.w);
    return;
  }
  Resampler resampler(src_rect.w, src_rect.h, dst_rect.w, dst_rect.h);
  const auto row_of = [&](int y) { return src.row(src_rect.y + y) + src_rect.x; };
  for (int y = 0; y < dst_rect.h; ++y) resampler.Row(y, row_of, dst.row(dst_rect.y + y) + dst_rect.x);
}

void ScalePixmap(ConstPixmapView src, PixmapView dst) { ScaleRect(src, src.bounds(), dst, dst.bounds()); }

Pixmap Scaled(ConstPixmapView src, int width, int height) {
  Pixmap out(width, height);
  ScalePixmap(src, out.view());
  return out;
}

Pixmap ScaledRows(int src_width, int src_height, const ReadRow& read_row, int width, int height) {
  if (src_width <= 0 || src_height <= 0 || width <= 0 || height <= 0) return {};
  Pixmap out(width, height);
  if (out.empty()) return {};
  Resampler resampler(src_width, src_height, width, height);
  // The rows an output row takes are consecutive, and move only down from
  // one output row to the next: a ring of one slot per tap holds them all.
  Pixmap ring(src_width, resampler.taps());
  if (ring.empty()) return {};
  const int slots = resampler.taps();
  int next = 0;  // the next source row to read
  const auto row_of = [&](int y) {
    for (; next <= y; ++next) read_row(next, ring.view().row(next % slots));
    return static_cast<const Pixel*>(ring.view().row(y % slots));
  };
  for (int y = 0; y < height; ++y) resampler.Row(y, row_of, out.view().row(y));
  return out;
}

}  // namespace velmarin::kit
