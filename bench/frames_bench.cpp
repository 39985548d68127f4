// Stepping through the animated logo's frames as the picture box keeps them at
// the size drawn, against copying one whole frame of that size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "kit/pixels/frame_tiles.h"
#include "kit/pixels/scale.h"
#include "kit/widgets/scaled_frames.h"

namespace velmarin::bench {
namespace {

constexpr int kLogoWidth = 400, kLogoHeight = 200, kFrames = 60;
constexpr int kDrawnWidth = 264, kDrawnHeight = 128;
constexpr int kBandWidth = 40;

// What the logo looks like (its GIF decodes only through GDI+): an opaque
// gradient, still, with a light diagonal band sweeping across it.
kit::Pixmap LogoFrame(std::size_t index) {
  kit::Pixmap frame(kLogoWidth, kLogoHeight);
  // The band's middle, as x + y, from before the left edge to past the right.
  const double sweep = kLogoWidth + kLogoHeight + 2 * kBandWidth;
  const double middle = -kBandWidth + sweep * static_cast<double>(index) / kFrames;
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x) {
      double r = 40 + 150.0 * x / kLogoWidth, g = 60 + 100.0 * y / kLogoHeight, b = 200 - 80.0 * x / kLogoWidth;
      const double off_middle = std::abs(x + y - middle) / std::sqrt(2.0);
      if (off_middle < kBandWidth / 2) {
        const double light = 0.8 * (1 - off_middle / (kBandWidth / 2));
        r += (255 - r) * light;
        g += (255 - g) * light;
        b += (255 - b) * light;
      }
      frame.view().at(x, y) =
          kit::MakePixel(255, static_cast<unsigned>(r), static_cast<unsigned>(g), static_cast<unsigned>(b));
    }
  return frame;
}

const std::vector<kit::Pixmap>& LogoFrames() {
  static const std::vector<kit::Pixmap> frames = [] {
    std::vector<kit::Pixmap> all;
    for (std::size_t i = 0; i < kFrames; ++i) all.push_back(LogoFrame(i));
    return all;
  }();
  return frames;
}

const kit::ScaledFrames::DecodeFn kDecode = [](std::size_t index) { return LogoFrames()[index].clone(); };

void Step(benchmark::State& state) {
  kit::ScaledFrames frames;
  frames.Reset(kFrames, LogoFrames()[0].clone());
  for (std::size_t i = 0; i < kFrames; ++i) frames.Get(i, kDrawnWidth, kDrawnHeight, kDecode);
  if (!frames.Complete()) state.SkipWithError("frames not all kept");

  // How much of a frame is kept: its tiles at the drawn size, on average.
  const kit::Pixmap key = kit::Scaled(LogoFrames()[0].view(), kDrawnWidth, kDrawnHeight);
  double tiles = 0;
  for (std::size_t i = 1; i < kFrames; ++i) {
    const kit::Pixmap frame = kit::Scaled(LogoFrames()[i].view(), kDrawnWidth, kDrawnHeight);
    if (const auto kept = kit::FrameTiles::Split(key.view(), frame.view()))
      tiles += static_cast<double>(kept->tile_count());
  }
  state.counters["tiles_kept"] = tiles / (kFrames - 1);

  std::size_t index = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frames.Get(index, kDrawnWidth, kDrawnHeight, kDecode).pixels);
    benchmark::ClobberMemory();
    index = (index + 1) % kFrames;
  }
}

void Memcpy(benchmark::State& state) {
  const kit::Pixmap from(kDrawnWidth, kDrawnHeight);
  kit::Pixmap to(kDrawnWidth, kDrawnHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), sizeof(kit::Pixel) * kDrawnWidth * kDrawnHeight);
    benchmark::ClobberMemory();
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("LogoFrames264x128/step", Step)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LogoFrames264x128/memcpy", Memcpy)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace velmarin::bench
