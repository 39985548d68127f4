// The kit's own input events. The window procedure translates WM_* messages
// into these; nothing in the kit sees a WPARAM.
#pragma once

#include <cstdint>
#include <string>

namespace velmarin::kit {

// CaptureLost: another window took the mouse during a press; the press ends
// without a release (it goes only to the control that held the mouse).
enum class MouseAction { Move, LeftDown, LeftUp, RightDown, RightUp, Wheel, Leave, CaptureLost };

constexpr unsigned kShift = 1, kControl = 2, kAlt = 4;

struct MouseInput {
  MouseAction action = MouseAction::Move;
  int x = 0, y = 0;     // window pixels; a control gets its own coordinates
  int wheel_steps = 0;  // Wheel: +1 rolled away from the user, -1 towards
  unsigned modifiers = 0;
};

// Keys by their Windows virtual-key codes, which are the same on every keyboard layout.
namespace key {
constexpr int kBack = 0x08, kTab = 0x09, kReturn = 0x0D, kEscape = 0x1B;
constexpr int kEnd = 0x23, kHome = 0x24, kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;
constexpr int kDelete = 0x2E;
}  // namespace key

struct KeyInput {
  int virtual_key = 0;
  bool down = true;
  unsigned modifiers = 0;
};

// A typed character (a byte code below 0x80, or a whole character of code
// page 936), or the result string of an input-method composition.
struct TextInput {
  std::string cp936;
  bool from_input_method = false;
  unsigned char_code = 0;  // the WM_CHAR code for a typed character
};

}  // namespace velmarin::kit
