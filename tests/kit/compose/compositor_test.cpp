#include "kit/compose/compositor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "kit/pixels/blend.h"
#include "support/panel_stack.h"

namespace velmarin::kit {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kHalfBlue = 0x80000080;
constexpr Pixel kPoison = 0x12345678;

// A 40x30 window: an opaque white window layer and the layers a test adds.
class CompositorTest : public ::testing::Test {
 protected:
  CompositorTest() : surface_(40, 30), compositor_([this](const Rect& r) { OnPresent(r); }) {
    compositor_.AttachSurface(surface_.view());
    Add({0, 0, 40, 30}, kWhite);
  }

  Layer& Add(const Rect& place, Pixel colour) {
    Layer& layer = compositor_.AddLayer(place);
    layer.picture = Pixmap(place.w, place.h);
    layer.picture.view().fill(colour);
    return layer;
  }
  Layer& window_layer() { return *compositor_.layers()[0]; }
  Pixel at(int x, int y) { return surface_.view().at(x, y); }

  // The whole window composed afresh from the same layers, for comparison.
  Pixmap ComposedAfresh() {
    Pixmap fresh(surface_.width(), surface_.height());
    Compositor other([](const Rect&) {});
    other.AttachSurface(fresh.view());
    for (const auto& layer : compositor_.layers()) {
      Layer& copy = other.AddLayer(layer->place);
      copy.picture = layer->picture.clone();
      other.SetVisible(copy, layer->visible);
      other.SetAlpha(copy, layer->alpha);
    }
    other.FirstShow();
    return fresh;
  }

  void OnPresent(const Rect& r) {
    presented_.push_back(r);
    if (on_present_) on_present_();
  }

  Pixmap surface_;
  Compositor compositor_;
  std::vector<Rect> presented_;
  std::function<void()> on_present_;
};

TEST_F(CompositorTest, FirstShowComposesTheWholeStackBottomToTop) {
  Add({5, 5, 10, 10}, kRed);
  Add({10, 5, 10, 10}, kHalfBlue);         // above the red, half over it
  Add({-5, 20, 10, 5}, kRed);              // partly left of the window
  compositor_.SetVisible(Add({30, 0, 5, 5}, kRed), false);  // hidden: never drawn
  Add({0, 25, 0, 5}, kRed);                                // zero width: never drawn

  compositor_.Tick();
  EXPECT_TRUE(presented_.empty()) << "nothing reaches the screen before the first show";

  compositor_.FirstShow();
  ASSERT_EQ(presented_.size(), 1u);
  EXPECT_EQ(presented_[0], (Rect{0, 0, 40, 30}));
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(5, 5), kRed);
  EXPECT_EQ(at(12, 7), 0xFF7F0080u);  // half blue over red
  EXPECT_EQ(at(17, 7), 0xFF7F7FFFu);  // half blue over white
  EXPECT_EQ(at(0, 20), kRed);
  EXPECT_EQ(at(5, 20), kWhite);
  EXPECT_EQ(at(32, 2), kWhite);
  EXPECT_EQ(at(0, 27), kWhite);
}

TEST_F(CompositorTest, TickRecomposesOnlyTheOldAndNewPlaceOfAMovedLayer) {
  Layer& moving = Add({2, 2, 6, 6}, kRed);
  Add({4, 4, 30, 3}, kHalfBlue);  // meets both places: must be drawn over them again
  Add({20, 20, 8, 8}, kRed);      // meets neither
  compositor_.FirstShow();
  presented_.clear();
  surface_.view().fill(kPoison);

  compositor_.Move(moving, {30, 10, 6, 6});
  const Region region = compositor_.Tick();

  EXPECT_EQ(presented_, region.rects());
  EXPECT_EQ(region.Area(), 72);  // both places, nothing else
  const Pixmap fresh = ComposedAfresh();
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(at(x, y), region.Intersects({x, y, 1, 1}) ? fresh.view().at(x, y) : kPoison) << x << "," << y;
}

TEST_F(CompositorTest, AWindowLayerChangeComposesTheWholeWindow) {
  Add({5, 5, 5, 5}, kRed);
  compositor_.FirstShow();
  presented_.clear();
  window_layer().picture.view().fill(kHalfBlue);
  compositor_.PictureChanged(window_layer());
  const Region region = compositor_.Tick();
  EXPECT_EQ(presented_, std::vector<Rect>{(Rect{0, 0, 40, 30})});
  EXPECT_EQ(region.Area(), 40 * 30);
  EXPECT_EQ(at(0, 0), kHalfBlue);
  EXPECT_EQ(at(5, 5), kRed);
}

TEST_F(CompositorTest, ChangesBetweenTicksMakeOneComposition) {
  Layer& a = Add({0, 0, 10, 10}, kRed);
  Layer& b = Add({8, 0, 10, 10}, kHalfBlue);
  compositor_.FirstShow();
  presented_.clear();

  compositor_.PictureChanged(a);
  compositor_.SetAlpha(b, 100);
  compositor_.PictureChanged(b);
  compositor_.SetVisible(a, false);
  compositor_.SetVisible(a, true);
  EXPECT_EQ(at(9, 5), 0xFF7F0080u) << "the screen waits for the tick";

  compositor_.Tick();
  EXPECT_EQ(presented_, std::vector<Rect>{(Rect{0, 0, 18, 10})});
  EXPECT_EQ(b.alpha, 100);
  EXPECT_EQ(at(9, 5), ComposedAfresh().view().at(9, 5));
  presented_.clear();
  EXPECT_TRUE(compositor_.Tick().empty());
  EXPECT_TRUE(presented_.empty());
}

TEST_F(CompositorTest, ATickDuringACompositionWaitsForTheNext) {
  Layer& a = Add({0, 0, 10, 10}, kRed);
  compositor_.FirstShow();
  int nested = 0;
  on_present_ = [&] {
    if (nested++) return;
    compositor_.PictureChanged(a);
    EXPECT_TRUE(compositor_.Tick().empty());
  };
  compositor_.PictureChanged(a);
  compositor_.Tick();
  EXPECT_TRUE(compositor_.repaint_pending());
  on_present_ = nullptr;
  EXPECT_EQ(compositor_.Tick().Area(), 100);
}

TEST_F(CompositorTest, NothingIsComposedAfterDestruction) {
  Layer& a = Add({0, 0, 10, 10}, kRed);
  compositor_.FirstShow();
  presented_.clear();
  compositor_.Destroyed();
  compositor_.PictureChanged(a);
  compositor_.FirstShow();
  compositor_.ComposeAll();
  EXPECT_TRUE(compositor_.Tick().empty());
  EXPECT_TRUE(presented_.empty());
  EXPECT_FALSE(compositor_.shown());
}

TEST_F(CompositorTest, LayerAlphaWrites) {
  struct Case {
    int written, stored;
  };
  Layer& layer = Add({0, 0, 4, 4}, kHalfBlue);
  for (const Case c : {Case{300, 255}, Case{-2, 255}, Case{-1, -1}, Case{0, 0}, Case{150, 150}}) {
    layer.pending_alpha = layer.alpha = 7;
    compositor_.SetAlpha(layer, c.written);
    EXPECT_EQ(layer.pending_alpha, c.stored) << c.written;
    EXPECT_EQ(layer.alpha, 7) << "applied only at the tick";
  }

  compositor_.SetAlpha(layer, -1);
  compositor_.FirstShow();
  EXPECT_EQ(at(0, 0), 0xFF7F7FFFu) << "-1 blends as 255";
  compositor_.SetAlpha(layer, 255);
  EXPECT_EQ(compositor_.Tick().Area(), 16);
  EXPECT_EQ(at(0, 0), 0xFF7F7FFFu);

  compositor_.SetAlpha(layer, 255);
  EXPECT_FALSE(compositor_.repaint_pending()) << "a write equal to the pending alpha does nothing";
}

TEST_F(CompositorTest, ARemovedLayerUncoversWhatLayBelow) {
  Layer& a = Add({5, 5, 5, 5}, kRed);
  compositor_.FirstShow();
  compositor_.RemoveLayer(a);
  EXPECT_EQ(compositor_.Tick().Area(), 25);
  EXPECT_EQ(at(5, 5), kWhite);
}

TEST_F(CompositorTest, ANewSurfaceIsFilledWhole) {
  compositor_.FirstShow();
  Pixmap larger(50, 40);
  compositor_.AttachSurface(larger.view());
  presented_.clear();
  compositor_.Tick();
  EXPECT_EQ(presented_, std::vector<Rect>{(Rect{0, 0, 50, 40})});
  EXPECT_EQ(larger.view().at(39, 29), kWhite);
}

TEST_F(CompositorTest, LayerAtFindsTheTopMostVisibleLayer) {
  Layer& low = Add({0, 0, 20, 20}, kRed);
  Layer& high = Add({10, 10, 20, 20}, kRed);
  EXPECT_EQ(compositor_.LayerAt(15, 15), &high);
  EXPECT_EQ(compositor_.LayerAt(5, 5), &low);
  EXPECT_EQ(compositor_.LayerAt(35, 5), &window_layer());
  EXPECT_EQ(compositor_.LayerAt(45, 5), nullptr);
  compositor_.SetVisible(high, false);
  EXPECT_EQ(compositor_.LayerAt(15, 15), &low);
}

// The window's own stack, composed step by step as the program runs it: the
// logo animating, with layers under it, over it and elsewhere changing now
// and then. After every tick the window picture must hold exactly the bytes
// of the whole stack blended afresh, bottom to top, with nothing skipped.
class StackCompositionTest : public ::testing::Test {
 protected:
  StackCompositionTest() : surface_(test::kWindowWidth, test::kWindowHeight), compositor_([](const Rect&) {}) {
    compositor_.AttachSurface(surface_.view());
    std::uint32_t seed = 1;
    for (const test::StackLayer& l : test::PanelLayers()) {
      Layer& layer = compositor_.AddLayer(l.place);
      // The skin and the panel background are opaque in the middle, as the real ones.
      layer.picture = seed == 1 ? test::RandomPicture(l.place.w, l.place.h, true, seed)
                                : test::CardPicture(l.place.w, l.place.h, seed <= 3 || seed == 14, seed);
      compositor_.SetAlpha(layer, l.alpha);
      ++seed;
    }
    compositor_.FirstShow();
  }

  Layer& layer(std::size_t i) { return *compositor_.layers()[i]; }

  void Redraw(std::size_t i, bool opaque_middle) {
    Layer& l = layer(i);
    l.picture = test::CardPicture(l.place.w, l.place.h, opaque_middle, static_cast<std::uint32_t>(random_()));
    compositor_.PictureChanged(l);
  }

  // Every layer blended over transparent black, with the plain kernel call.
  Pixmap Afresh() const {
    Pixmap fresh(surface_.width(), surface_.height());
    const auto& layers = compositor_.layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const Layer& l = *layers[i];
      if (l.picture.empty() || (i > 0 && (!l.visible || l.place.w <= 0))) continue;
      const Rect at = i == 0 ? Rect{} : l.place;
      BlendPixmap(fresh.view(), l.picture.view(), at.x, at.y, l.alpha);
    }
    return fresh;
  }

  void ExpectSameAsAfresh(int step) {
    const Pixmap fresh = Afresh();
    for (int y = 0; y < surface_.height(); ++y) {
      const Pixel* ours = surface_.view().row(y);
      const Pixel* theirs = fresh.view().row(y);
      for (int x = 0; x < surface_.width(); ++x)
        ASSERT_EQ(ours[x], theirs[x]) << "step " << step << " at " << x << "," << y;
    }
  }

  Pixmap surface_;
  Compositor compositor_;
  std::mt19937 random_{7};
};

TEST_F(StackCompositionTest, EveryStepEqualsAFreshCompositionOfTheWholeStack) {
  const std::size_t logo = test::kLogoLayer;
  ExpectSameAsAfresh(-1);
  for (int step = 0; step < 60; ++step) {
    Redraw(logo, step % 3 == 0);  // the next frame, sometimes opaque in the middle
    switch (step) {
      case 10: Redraw(2, false); break;                         // the hand box, under the logo
      case 15: compositor_.SetAlpha(layer(6), 90); break;       // the thumb box, under it
      case 20: compositor_.Move(layer(15), {540, 500, 248, 232}); break;  // the edit box now over it
      case 24: Redraw(15, true); break;                         // and changing there
      case 28: compositor_.SetVisible(layer(6), false); break;
      case 32: Redraw(0, true); break;                          // the window layer: all of it
      case 36: Redraw(7, false); break;                         // the slider, away from the logo
      case 40: compositor_.Move(layer(logo), {550, 530, 264, 128}); break;  // the logo itself moves
      case 44: compositor_.Move(layer(15), {568, 176, 248, 232}); break;
      case 48: compositor_.SetAlpha(layer(logo), 200); break;
      case 52: compositor_.RemoveLayer(layer(2)); break;        // the hand box goes
      default: break;
    }
    compositor_.Tick();
    ExpectSameAsAfresh(step);
  }
}

}  // namespace
}  // namespace velmarin::kit
