// The window's full composition and one logo animation step, against pixman
// compositing the same stack in the same run.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <vector>

#include "kit/compose/compositor.h"
#include "kit/pixels/blend.h"
#include "support/panel_stack.h"

namespace velmarin::bench {
namespace {

using test::kLogoLayer;
using test::kWindowHeight;
using test::kWindowWidth;
using test::PanelLayers;
using test::RandomPicture;
using test::StackLayer;

// The real compositor over an 828 x 701 surface holding the sixteen panel layers. Its callback
// ignores the rectangles it is handed.
class KitStack {
 public:
  KitStack() : surface_(kWindowWidth, kWindowHeight), compositor_([](const kit::Rect&) {}) {
    compositor_.AttachSurface(surface_.view());
    // The seed goes up by one per layer, so every layer has its own pixels. Only the first, the
    // window skin, is opaque.
    std::uint32_t seed = 1;
    for (const StackLayer& l : PanelLayers()) {
      kit::Layer& layer = compositor_.AddLayer(l.place);
      layer.picture = RandomPicture(l.place.w, l.place.h, seed == 1, seed);
      ++seed;
      compositor_.SetAlpha(layer, l.alpha);
    }
    compositor_.FirstShow();
  }

  void ComposeAll() { compositor_.ComposeAll(); }
  // Marks the logo's picture as changed without changing its pixels, so Tick times the
  // recomposition of the logo's rectangle alone.
  void LogoFrameStep() {
    compositor_.PictureChanged(*compositor_.layers()[kLogoLayer]);
    compositor_.Tick();
  }
  const kit::Compositor& compositor() const { return compositor_; }
  const kit::Pixmap& surface() const { return surface_; }

 private:
  kit::Pixmap surface_;
  kit::Compositor compositor_;
};

// pixman over the very same pictures: OVER, with a solid mask for a layer alpha.
class PixmanStack {
 public:
  // Wraps each compositor layer's pixels without copying them. An alpha of 255 gets a null mask,
  // which pixman treats as fully opaque; 150 becomes a mask alpha of 38550.
  explicit PixmanStack(const kit::Compositor& stack) : surface_(kWindowWidth, kWindowHeight) {
    target_ = Wrap(surface_.data(), kWindowWidth, kWindowHeight);
    for (const auto& layer : stack.layers()) {
      const kit::Pixmap& p = layer->picture;
      const unsigned k = static_cast<unsigned>(layer->alpha) & 0xFF;
      const pixman_color_t alpha{0, 0, 0, static_cast<std::uint16_t>(k * 257)};
      layers_.push_back({layer->place, Wrap(const_cast<kit::Pixel*>(p.data()), p.width(), p.height()),
                         k == 255 ? nullptr : pixman_image_create_solid_fill(&alpha)});
    }
  }
  // Masks exist only for layers whose alpha was below 255, hence the check.
  ~PixmanStack() {
    for (const Entry& e : layers_) {
      pixman_image_unref(e.picture);
      if (e.mask) pixman_image_unref(e.mask);
    }
    pixman_image_unref(target_);
  }
  // A copy would release the same pixman images twice.
  PixmanStack(const PixmanStack&) = delete;
  PixmanStack& operator=(const PixmanStack&) = delete;

  // Clears the area to 0, then lays each layer OVER it bottom first, clipped to the area. With the
  // logo area {560,544,264,128} and the layer {24,344,582,328}, the clip is {560,544,46,128}, read
  // from (536,200) in that layer.
  void Compose(const kit::Rect& area) {
    surface_.view().fill(area, 0);
    for (const Entry& e : layers_) {
      const kit::Rect c = area.intersect(e.place);
      if (c.empty()) continue;
      pixman_image_composite32(PIXMAN_OP_OVER, e.picture, e.mask, target_, c.x - e.place.x,
                               c.y - e.place.y, 0, 0, c.x, c.y, c.w, c.h);
    }
  }
  const kit::Pixmap& surface() const { return surface_; }

 private:
  struct Entry {
    kit::Rect place;
    pixman_image_t* picture;
    pixman_image_t* mask;
  };
  static pixman_image_t* Wrap(kit::Pixel* pixels, int width, int height) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels,
                                    width * static_cast<int>(sizeof(kit::Pixel)));
  }

  kit::Pixmap surface_;
  pixman_image_t* target_;
  std::vector<Entry> layers_;
};

// Only pixels inside area count; the kit surface may differ outside it.
bool SamePixels(const kit::Pixmap& a, const kit::Pixmap& b, const kit::Rect& area) {
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x)
      if (a.view().at(x, y) != b.view().at(x, y)) return false;
  return true;
}

enum class Way { Kit, KitScalar, Pixman };

// One job, `area` of the window composed afresh, done our way or pixman's.
// pixman's run first checks that both ways give the same bytes.
template <typename KitStep>
void Compose(benchmark::State& state, Way way, const kit::Rect& area, KitStep step) {
  // A fresh stack for each benchmark; building it is not timed.
  KitStack kit;
  if (way == Way::Pixman) {
    PixmanStack pixman(kit.compositor());
    // The kit surface is composed in full once, as the reference for the check.
    kit.ComposeAll();
    pixman.Compose(area);
    if (!SamePixels(kit.surface(), pixman.surface(), area)) state.SkipWithError("pixman differs");
    for (auto _ : state) pixman.Compose(area);
    return;
  }
  // Forced for the timed loop only, then put back so other benchmarks keep the default kernels.
  kit::ForceScalarKernels(way == Way::KitScalar);
  for (auto _ : state) step(kit);
  kit::ForceScalarKernels(false);
}

void FullComposition(benchmark::State& state, Way way) {
  Compose(state, way, {0, 0, kWindowWidth, kWindowHeight}, [](KitStack& kit) { kit.ComposeAll(); });
}
BENCHMARK_CAPTURE(FullComposition, kit, Way::Kit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullComposition, kit_scalar, Way::KitScalar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullComposition, pixman, Way::Pixman)->Unit(benchmark::kMicrosecond);

// One frame of the animated logo: its box re-rendered, then the tick
// recomposes that rectangle. Aim: no more than peer_blend_once, the logo's own
// pixels blended once over the window.
void LogoFrameStep(benchmark::State& state, Way way) {
  // The logo layer's place is {560,544,264,128}.
  Compose(state, way, PanelLayers()[kLogoLayer].place, [](KitStack& kit) { kit.LogoFrameStep(); });
}
BENCHMARK_CAPTURE(LogoFrameStep, kit, Way::Kit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LogoFrameStep, kit_scalar, Way::KitScalar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LogoFrameStep, pixman, Way::Pixman)->Unit(benchmark::kMicrosecond);

void LogoBlendOnce(benchmark::State& state) {
  KitStack kit;
  const kit::Layer& logo = *kit.compositor().layers()[kLogoLayer];
  // The logo is blended over and over onto this one copy, so the pixels under it change from
  // iteration to iteration.
  kit::Pixmap window = kit.surface().clone();
  for (auto _ : state) {
    kit::BlendPixmap(window.view(), logo.picture.view(), logo.place.x, logo.place.y, logo.alpha);
    benchmark::ClobberMemory();
  }
}
// The "peer" prefix inside the LogoFrameStep group makes this a yardstick in the ratio report.
BENCHMARK(LogoBlendOnce)->Name("LogoFrameStep/peer_blend_once")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmarin::bench
