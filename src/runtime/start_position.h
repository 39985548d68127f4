// Where the window opens: centred on the primary screen.
#pragma once

namespace velmarin::runtime {

struct ScreenPoint {
  int left;
  int top;
};

// Integer halves, truncated toward zero, so a window wider than the screen
// starts left of it (800 wide, 828 window: -14).
ScreenPoint StartPosition(int screen_width, int screen_height, int window_width, int window_height);

}  // namespace velmarin::runtime
