#include "kit/pixels/corner_clip.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

constexpr Pixel kWhite = 0xFFFFFFFF;

Pixmap ClippedWhite(int width, int height, int radius) {
  Pixmap p(width, height);
  p.view().fill(kWhite);
  ClipCorners(p.view(), radius);
  return p;
}

TEST(ClipCorners, RoundsTheCornersWithPartlyCoveredEdgePixels) {
  const Pixmap p = ClippedWhite(20, 10, 4);
  EXPECT_EQ(p.view().at(0, 0), 0u);
  EXPECT_EQ(p.view().at(10, 5), kWhite);
  EXPECT_EQ(p.view().at(0, 5), kWhite);  // the straight edges stay whole
  EXPECT_EQ(p.view().at(10, 0), kWhite);
  const Pixel edge = p.view().at(1, 1);
  EXPECT_GT(PixelA(edge), 0u);
  EXPECT_LT(PixelA(edge), 255u);
  EXPECT_EQ(PixelR(edge), PixelA(edge));  // still premultiplied
  // Every corner is cut alike.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      ASSERT_EQ(p.view().at(x, y), p.view().at(19 - x, y)) << x << "," << y;
      ASSERT_EQ(p.view().at(x, y), p.view().at(x, 9 - y)) << x << "," << y;
    }
}

TEST(ClipCorners, RadiusZeroKeepsAllAndLargeRadiiRoundToHalfTheShorterSide) {
  const Pixmap none = ClippedWhite(20, 10, 0);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(none.view().at(x, 0), kWhite);

  // 1000 on a 20 x 10 picture rounds with radius 5: the top edge stays straight from x 5 to 15.
  EXPECT_EQ(ClippedWhite(20, 10, 1000).view().at(14, 0), kWhite);
  // Above 2000 it is the inscribed ellipse, which curves there.
  const Pixel ellipse_top = ClippedWhite(20, 10, 2001).view().at(14, 0);
  EXPECT_LT(PixelA(ellipse_top), 255u);
  EXPECT_EQ(ClippedWhite(20, 10, 2001).view().at(10, 5), kWhite);
}

}  // namespace
}  // namespace velmarin::kit
