// The panel capture: the Captured BMP built from the window picture at the
// panel's rectangle, against memcpy of as many bytes into a fresh block.
#include <benchmark/benchmark.h>

#include <cstring>

#include "picture/captured_bmp.h"
#include "support/pixels.h"

namespace velmarin::bench {
namespace {

constexpr int kWindowWidth = 828, kWindowHeight = 701;
// The captured rectangle, 552 x 616 at (8, 56), lies inside the 828 x 701 window.
constexpr kit::Rect kPanel{8, 56, 552, 616};

const kit::Pixmap& Window() {
  // Built once, seed 3, and only read after that.
  static const kit::Pixmap window = test::RandomPixmap(kWindowWidth, kWindowHeight, 3);
  return window;
}

std::size_t BmpBytes() { return picture::kCapturedBmpHeaderBytes + picture::CapturedBmpRowBytes(kPanel.w) * kPanel.h; }

void CountBytes(benchmark::State& state) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(BmpBytes()));
}

// A new byte array is made on every iteration, so allocation is timed along with the conversion.
void Ours(benchmark::State& state) {
  for (auto _ : state) {
    runtime::ByteArray bmp = picture::CapturedBmpFromPicture(Window().view(), kPanel);
    benchmark::DoNotOptimize(bmp.data());
    benchmark::ClobberMemory();
  }
  CountBytes(state);
}

void Memcpy(benchmark::State& state) {
  const std::uint8_t* source = reinterpret_cast<const std::uint8_t*>(Window().data());
  // A fresh block on every iteration too, so both sides pay for an allocation. It copies the
  // window's leading bytes, not the rectangle's rows.
  for (auto _ : state) {
    runtime::ByteArray copy = runtime::ByteArray::ForFilling(BmpBytes());
    std::memcpy(copy.data(), source, BmpBytes());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  CountBytes(state);
}

const bool registered = [] {
  benchmark::RegisterBenchmark("Capture552x616/ours", Ours)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Capture552x616/memcpy", Memcpy)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace velmarin::bench
