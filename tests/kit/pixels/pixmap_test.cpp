#include "kit/pixels/pixmap.h"

#include <gtest/gtest.h>

#include <utility>

namespace velmarin::kit {
namespace {

TEST(MulDiv255, IsExactlyRoundedForEveryPair) {
  for (unsigned x = 0; x < 256; ++x)
    for (unsigned y = 0; y < 256; ++y) ASSERT_EQ(MulDiv255(x, y), (x * y * 2 + 255) / 510) << x << " " << y;
}

TEST(Pixmap, StartsTransparentAndMovesItsPixels) {
  Pixmap a(3, 2);
  EXPECT_EQ(a.view().at(2, 1), 0u);
  a.view().fill(Rect{1, 0, 5, 1}, 0xFF112233u);
  EXPECT_EQ(a.view().at(0, 0), 0u);
  EXPECT_EQ(a.view().at(2, 0), 0xFF112233u);
  Pixmap b = std::move(a);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.view().at(1, 0), 0xFF112233u);
  EXPECT_TRUE(Pixmap(-1, 5).empty());
}

// 32768 x 32768 x 4 bytes is 2^32: in a 32-bit size_t it wraps to a 0-byte
// block that later writes would overrun. Such sizes give the empty picture,
// with no exception, and views of it draw nothing.
TEST(Pixmap, RefusesSizesBeyondItsLimitWithoutThrowing) {
  for (const auto& [w, h] : {std::pair{32768, 32768}, std::pair{65536, 65536}, std::pair{0x7FFFFFFF, 2}}) {
    Pixmap p(w, h);
    EXPECT_TRUE(p.empty()) << w << " x " << h;
    EXPECT_EQ(p.data(), nullptr);
    EXPECT_TRUE(p.view().empty());
    p.view().fill(0xFFFFFFFFu);
  }
}

}  // namespace
}  // namespace velmarin::kit
