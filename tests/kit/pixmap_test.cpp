/*
 * Checks that MulDiv255 rounds to nearest for every pair of bytes, and that a Pixmap starts
 * zeroed, clips fills to its bounds and gives up its pixels when moved.
 */
#include "kit/pixmap.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

TEST(MulDiv255, IsExactlyRoundedForEveryPair) {
  for (unsigned x = 0; x < 256; ++x)
    for (unsigned y = 0; y < 256; ++y) ASSERT_EQ(MulDiv255(x, y), (x * y * 2 + 255) / 510) << x << " " << y;
}

TEST(Pixmap, StartsTransparentAndMovesItsPixels) {
  Pixmap a(3, 2);
  EXPECT_EQ(a.view().at(2, 1), 0u);
  // The fill rectangle reaches x 6 on a 3-wide picture, so only columns 1 and 2 are filled.
  a.view().fill(Rect{1, 0, 5, 1}, 0xFF112233u);
  EXPECT_EQ(a.view().at(0, 0), 0u);
  EXPECT_EQ(a.view().at(2, 0), 0xFF112233u);
  Pixmap b = std::move(a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.view().at(1, 0), 0xFF112233u);
  EXPECT_TRUE(Pixmap(-1, 5).empty());
}

}  // namespace
}  // namespace velmarin::kit
