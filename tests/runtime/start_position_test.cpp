// The centred start position, including a screen narrower than the window.
#include "runtime/start_position.h"

#include <gtest/gtest.h>

namespace velmarin::runtime {
namespace {

TEST(StartPosition, CentresTheWindowByTruncatedHalves) {
  struct Case {
    int screen_w, screen_h, left, top;
  };
  const Case cases[] = {
      {1920, 1080, 546, 189},
      {1024, 768, 98, 33},   // odd remainders drop the half pixel
      {800, 600, -14, -50},  // a screen smaller than the window: halves toward zero
      {827, 700, 0, 0},      // -1 / 2 is 0, not -1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen_w);
    const ScreenPoint p = StartPosition(c.screen_w, c.screen_h, 828, 701);
    EXPECT_EQ(p.left, c.left);
    EXPECT_EQ(p.top, c.top);
  }
}

}  // namespace
}  // namespace velmarin::runtime
