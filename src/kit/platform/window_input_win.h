// Turns the window's input messages into the kit's own input events.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "kit/widgets/input.h"

namespace velmarin::kit {

// Shift, Control and Alt as they are held now.
unsigned HeldModifiers();

// A button, move or wheel message as the kit's event in window pixels;
// nothing for any other message. Wheel messages carry screen coordinates.
std::optional<MouseInput> TranslateMouse(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// WM_KEYDOWN and WM_KEYUP; nothing for any other message.
std::optional<KeyInput> TranslateKey(UINT message, WPARAM wparam);

// Typed characters reach the window's (Unicode) procedure as UTF-16 code
// units, whatever code page the sender used; a character beyond the basic
// plane comes in two halves, which are put together here. A character that
// code page 936 cannot hold gives nothing and a beep, not a '?'.
class CharAssembler {
 public:
  std::optional<TextInput> Add(WPARAM code_unit);

 private:
  wchar_t high_surrogate_ = 0;
};

// The result string of the window's input-method composition, in code page
// 936; empty, with a beep, when a character of it has no code page 936 form.
std::string CompositionResult(HWND window);

}  // namespace velmarin::kit
