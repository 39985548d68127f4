// Composing one window-sized layer at constant alpha 150, as the compositor
// does: our kernels against pixman's OVER with a solid mask, and memcpy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "kit/pixels/blend.h"
#include "pixman_image.h"
#include "support/pixels.h"

namespace velmarin::bench {
namespace {

using kit::Pixmap;

// Every job here covers the whole 828 x 701 picture, 580,428 pixels, at one alpha of 150 out of
// 255.
constexpr int kWidth = 828, kHeight = 701, kAlpha = 150;

// The two pictures take different seeds, 1 and 2, so the layer and the window under it never hold
// the same pixels.
struct Scene {
  Pixmap layer = test::RandomPixmap(kWidth, kHeight, 1);
  Pixmap window = test::RandomPixmap(kWidth, kHeight, 2);
};

// Built on first call and shared by every benchmark in this file. Blends and copies write into
// window, so each run starts from whatever the runs before it left there.
Scene& TheScene() {
  static Scene scene;
  return scene;
}

// Both figures count once per iteration. The Mpx/s counter is 0.580428 per iteration, turned into
// a rate by iterations over time: at 500 us an iteration it reads about 1161 Mpx/s.
void CountPixels(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * static_cast<int64_t>(sizeof(kit::Pixel)));
  state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight / 1e6,
                                               benchmark::Counter::kIsIterationInvariantRate);
}

// The scalar switch is put back to false after the loop, so later benchmarks get the default
// kernels.
void Ours(benchmark::State& state, bool scalar) {
  Scene& s = TheScene();
  kit::ForceScalarKernels(scalar);
  for (auto _ : state) {
    kit::BlendPixmap(s.window.view(), s.layer.view(), 0, 0, kAlpha);
    benchmark::ClobberMemory();
  }
  kit::ForceScalarKernels(false);
  CountPixels(state);
}

// pixman colours have 16-bit channels, and times 257 maps 0..255 onto 0..65535 exactly: 150 gives
// 38550. Used as the OVER mask, it scales the layer by 150/255.
PixmanImage SolidAlpha(int alpha) {
  const pixman_color_t colour = {0, 0, 0, static_cast<uint16_t>(alpha * 257)};
  return PixmanImage(pixman_image_create_solid_fill(&colour));
}

// pixman computes the same formula with the same rounding; a run whose bytes
// differ from ours would compare different work, so it is reported as an error.
bool PixmanAgreesWithUs() {
  // Both sides blend into clones, so the check leaves the shared window as it was.
  const Scene& s = TheScene();
  Pixmap ours = s.window.clone(), theirs = s.window.clone();
  kit::BlendPixmap(ours.view(), s.layer.view(), 0, 0, kAlpha);
  pixman_image_composite32(PIXMAN_OP_OVER, WrapForPixman(s.layer.view()).get(), SolidAlpha(kAlpha).get(),
                           WrapForPixman(theirs.view()).get(), 0, 0, 0, 0, 0, 0, kWidth, kHeight);
  return std::memcmp(ours.data(), theirs.data(), sizeof(kit::Pixel) * kWidth * kHeight) == 0;
}

void Pixman(benchmark::State& state) {
  Scene& s = TheScene();
  // The check runs once, before the timed loop.
  if (!PixmanAgreesWithUs()) state.SkipWithError("pixman's result differs from ours");
  // These wrap the scene's own pixel memory, so pixman's results land in the shared window.
  const PixmanImage src = WrapForPixman(s.layer.view()), dst = WrapForPixman(s.window.view());
  const PixmanImage mask = SolidAlpha(kAlpha);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, src.get(), mask.get(), dst.get(), 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

// The floor for the job: a plain copy of the same 580,428 pixels, with no arithmetic. It
// overwrites the shared window with the layer.
void Memcpy(benchmark::State& state) {
  Scene& s = TheScene();
  for (auto _ : state) {
    std::memcpy(s.window.data(), s.layer.data(), sizeof(kit::Pixel) * kWidth * kHeight);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}

// Names follow "Group/who": pixman and memcpy are the peers, so each of ours_sse2 and ours_scalar
// gets a ratio against both.
const bool registered = [] {
  benchmark::RegisterBenchmark("Compose828x701/ours_sse2", Ours, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Compose828x701/ours_scalar", Ours, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Compose828x701/pixman", Pixman)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Compose828x701/memcpy", Memcpy)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace velmarin::bench
