#include "kit/widgets/picture_fit.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

TEST(ShrinkToFit, ShrinksByTheLargerRoundedRatioAndNeverEnlarges) {
  const struct {
    Size picture, area, drawn;
  } cases[] = {
      {{8, 4}, {30, 20}, {8, 4}},          // fits: natural size
      {{30, 20}, {30, 20}, {30, 20}},      // exactly fits
      {{458, 677}, {261, 390}, {261, 386}},  // ratios 1755 and 1736
      {{400, 200}, {254, 118}, {236, 118}},  // ratios 1575 and 1695
      {{100, 10}, {50, 50}, {50, 5}},      // only the larger axis counts
      {{17, 9}, {16, 16}, {16, 8}},        // ratio 1062.5 rounds up to 1063
      {{4, 5}, {2, 100}, {2, 3}},          // 2.5 rounds up to 3
      {{2501, 10}, {2500, 100}, {2501, 10}},  // ratio 1000.4 rounds to 1000
      {{10, 10}, {0, 5}, {0, 0}},          // no area
  };
  for (const auto& c : cases) {
    const Size s = ShrinkToFit(c.picture, c.area);
    EXPECT_EQ(s, c.drawn) << c.picture.w << "x" << c.picture.h << " in " << c.area.w << "x" << c.area.h
                          << " gave " << s.w << "x" << s.h;
  }
}

TEST(PlacePicture, PlacesByDisplayMode) {
  const Rect area{5, 5, 261, 390};
  const struct {
    int mode;
    Size picture;
    Rect place;
  } cases[] = {
      {0, {458, 677}, {5, 5, 458, 677}},  // natural size, reaching past the area
      {1, {458, 677}, {5, 5, 261, 390}},
      {2, {458, 677}, {5, 7, 261, 386}},  // centred: (390 - 386) / 2 = 2
      {2, {100, 51}, {85, 174, 100, 51}},  // (261 - 100) / 2 = 80, (390 - 51) / 2 = 169
      {7, {458, 677}, {5, 5, 261, 390}},  // an unknown mode stretches
  };
  for (const auto& c : cases) EXPECT_EQ(PlacePicture(c.mode, c.picture, area), c.place) << c.mode;
  EXPECT_EQ(PlacePicture(2, {2501, 10}, {0, 0, 2500, 100}), (Rect{0, 45, 2501, 10}));
}

}  // namespace
}  // namespace velmarin::kit
