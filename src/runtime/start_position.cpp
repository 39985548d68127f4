// The centred start position of the window.
#include "runtime/start_position.h"

namespace velmarin::runtime {

ScreenPoint StartPosition(int screen_width, int screen_height, int window_width, int window_height) {
  return {(screen_width - window_width) / 2, (screen_height - window_height) / 2};
}

}  // namespace velmarin::runtime
