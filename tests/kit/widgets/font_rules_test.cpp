// A font block's numbers as text is drawn with them.
#include "kit/widgets/font_rules.h"

#include <gtest/gtest.h>

namespace velmarin::kit {
namespace {

TEST(FontRules, BlockNumbersBecomeDrawingValues) {
  struct Case { int in, size; unsigned alpha; };
  for (const Case c : {Case{-3, 12, 0}, Case{0, 12, 0}, Case{1, 1, 1}, Case{18, 18, 18},
                       Case{254, 254, 254}, Case{255, 255, 254}, Case{300, 300, 254}}) {
    EXPECT_EQ(FontPixelSize(c.in), c.size) << c.in;
    EXPECT_EQ(TextAlpha(c.in), c.alpha) << c.in;
  }
  EXPECT_EQ(ArgbFromColour(0xFF8800, 254), 0xFE0088FFu);  // 0x00BBGGRR: red is the low byte
  EXPECT_EQ(ArgbFromColour(0x0000FF, 255), 0xFFFF0000u);
  EXPECT_FALSE(DrawsEffect(5));
  EXPECT_TRUE(DrawsEffect(6));
}

}  // namespace
}  // namespace velmarin::kit
