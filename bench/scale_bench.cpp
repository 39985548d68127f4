// Scaling a picture to a control's size and a large photo to a thumbnail: our
// resampler against pixman's bilinear and box (separable convolution) filters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>

#include "kit/pixels/blend.h"
#include "kit/pixels/scale.h"
#include "pixman_image.h"
#include "support/pixels.h"

namespace velmarin::bench {
namespace {

using kit::Pixmap;

// Source size sw x sh, scaled to dw x dh.
struct Job {
  int sw, sh, dw, dh;
};

// One source per size, made on first request with seed 3. std::map nodes stay put, so returned
// references hold as more sizes are added, and our runs and pixman's scale the same pixels.
const Pixmap& Source(int w, int h) {
  static std::map<std::pair<int, int>, Pixmap> sources;
  auto [it, added] = sources.try_emplace({w, h});
  if (added) it->second = test::RandomPixmap(w, h, 3);
  return it->second;
}

void Ours(benchmark::State& state, Job job, bool scalar) {
  const Pixmap& src = Source(job.sw, job.sh);
  Pixmap dst(job.dw, job.dh);
  kit::ForceScalarKernels(scalar);
  for (auto _ : state) {
    kit::ScalePixmap(src.view(), dst.view());
    benchmark::ClobberMemory();
  }
  kit::ForceScalarKernels(false);
}

void Pixman(benchmark::State& state, Job job, bool box) {
  const Pixmap& src = Source(job.sw, job.sh);
  Pixmap dst(job.dw, job.dh);
  const PixmanImage in = WrapForPixman(src.view()), out = WrapForPixman(dst.view());
  // pixman's transform maps destination coordinates into the source, so its factor is source over
  // destination: 400/254 is about 1.575, and 4000/261 about 15.3.
  const double sx = static_cast<double>(job.sw) / job.dw, sy = static_cast<double>(job.sh) / job.dh;
  pixman_transform_t scale;
  pixman_transform_init_scale(&scale, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
  pixman_image_set_transform(in.get(), &scale);
  // PAD repeats the edge pixels, so samples that fall past the border read edge colour instead of
  // transparent.
  pixman_image_set_repeat(in.get(), PIXMAN_REPEAT_PAD);
  if (box) {
    // Area average, as ours: no reconstruction, a box the size of one output pixel.
    int count = 0;
    // Impulse reconstruction with box sampling, and 1 subsample bit on each axis.
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy), PIXMAN_KERNEL_IMPULSE,
        PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 1, 1);
    pixman_image_set_filter(in.get(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    std::free(params);
  } else {
    pixman_image_set_filter(in.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  for (auto _ : state) {
    // SRC replaces the destination outright; there is nothing under it to blend with.
    pixman_image_composite32(PIXMAN_OP_SRC, in.get(), nullptr, out.get(), 0, 0, 0, 0, 0, 0, job.dw, job.dh);
    benchmark::ClobberMemory();
  }
}

const bool registered = [] {
  // The control job shrinks by about 1.6 on each axis. The photo job shrinks by about 15.3 across
  // and 7.7 down, so the aspect changes. It is reported in milliseconds.
  const Job control = {400, 200, 254, 118}, photo = {4000, 3000, 261, 390};
  benchmark::RegisterBenchmark("Scale400x200to254x118/ours_sse2", Ours, control, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Scale400x200to254x118/ours_scalar", Ours, control, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Scale400x200to254x118/pixman_bilinear", Pixman, control, false)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Scale4000x3000to261x390/ours_sse2", Ours, photo, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Scale4000x3000to261x390/ours_scalar", Ours, photo, true)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Scale4000x3000to261x390/pixman_box", Pixman, photo, true)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace velmarin::bench
