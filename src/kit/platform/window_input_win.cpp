// Mouse, key, character and input-method messages as the kit's input events.
#include "kit/platform/window_input_win.h"

#include <imm.h>
#include <windowsx.h>

#include <vector>

#include "base/code_page_win.h"

namespace velmarin::kit {

using runtime::Cp936FromWide;

namespace {

// The high bit of GetKeyState means the key is down.
bool Held(int virtual_key) { return (GetKeyState(virtual_key) & 0x8000) != 0; }

// A double-click comes out as a plain press, so a control sees a second down. Any unlisted message
// gives nullopt, and the caller passes it on.
std::optional<MouseAction> ActionOf(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE: return MouseAction::Move;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return MouseAction::LeftDown;
    case WM_LBUTTONUP: return MouseAction::LeftUp;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: return MouseAction::RightDown;
    case WM_RBUTTONUP: return MouseAction::RightUp;
    case WM_MOUSEWHEEL: return MouseAction::Wheel;
    default: return std::nullopt;
  }
}

// The IME context of a window, released with the scope.
class ImeContext {
 public:
  explicit ImeContext(HWND window) : window_(window), context_(ImmGetContext(window)) {}
  ~ImeContext() {
    if (context_) ImmReleaseContext(window_, context_);
  }
  ImeContext(const ImeContext&) = delete;
  ImeContext& operator=(const ImeContext&) = delete;

  HIMC get() const { return context_; }

 private:
  HWND window_;
  HIMC context_;
};

}  // namespace

unsigned HeldModifiers() {
  return (Held(VK_SHIFT) ? kShift : 0) | (Held(VK_CONTROL) ? kControl : 0) | (Held(VK_MENU) ? kAlt : 0);
}

std::optional<MouseInput> TranslateMouse(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::optional<MouseAction> action = ActionOf(message);
  if (!action) return std::nullopt;
  MouseInput input;
  input.action = *action;
  // Every other mouse message carries client coordinates, but the wheel's are screen coordinates.
  // That is why only the wheel point is converted.
  POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  if (message == WM_MOUSEWHEEL) {
    if (!ScreenToClient(window, &at)) return std::nullopt;
    const int delta = GET_WHEEL_DELTA_WPARAM(wparam);
    if (delta == 0) return std::nullopt;
    // One step per message, however far the wheel turned.
    input.wheel_steps = delta > 0 ? 1 : -1;
  }
  input.x = at.x;
  input.y = at.y;
  const WORD keys = GET_KEYSTATE_WPARAM(wparam);
  // wparam carries Shift and Control flags but no Alt flag, so Alt is read from the key state.
  input.modifiers = ((keys & MK_SHIFT) ? kShift : 0) | ((keys & MK_CONTROL) ? kControl : 0) |
                    (Held(VK_MENU) ? kAlt : 0);
  return input;
}

std::optional<KeyInput> TranslateKey(UINT message, WPARAM wparam) {
  if (message != WM_KEYDOWN && message != WM_KEYUP) return std::nullopt;
  return KeyInput{static_cast<int>(wparam), message == WM_KEYDOWN, HeldModifiers()};
}

std::optional<TextInput> CharAssembler::Add(WPARAM code_unit) {
  const auto unit = static_cast<wchar_t>(code_unit & 0xFFFF);
  // A NUL code unit produces no input.
  if (unit == 0) return std::nullopt;
  if (IS_HIGH_SURROGATE(unit)) {
    // The high half is kept until its low half arrives.
    high_surrogate_ = unit;
    return std::nullopt;
  }
  std::wstring character;
  unsigned code = unit;
  if (IS_LOW_SURROGATE(unit)) {
    if (!high_surrogate_) return std::nullopt;  // half a character
    character = {high_surrogate_, unit};
    // For example, 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
    code = 0x10000 + ((static_cast<unsigned>(high_surrogate_) - 0xD800) << 10) + (unit - 0xDC00u);
  } else {
    character = {unit};
  }
  // Cleared after every complete character, so a stale high half is never paired with a later low
  // one.
  high_surrogate_ = 0;
  TextInput input;
  input.char_code = code;
  bool lossy = false;
  input.cp936 = Cp936FromWide(character, &lossy);
  if (lossy) {
    // No '?' for a character the text cannot hold: the key is refused.
    MessageBeep(MB_OK);
    return std::nullopt;
  }
  // An empty conversion gives no input.
  if (input.cp936.empty()) return std::nullopt;
  return input;
}

std::string CompositionResult(HWND window) {
  const ImeContext context(window);
  if (!context.get()) return {};
  // With a null buffer this call returns the result's size in bytes, not characters. The vector
  // gets one spare unit beyond that size.
  const LONG bytes = ImmGetCompositionStringW(context.get(), GCS_RESULTSTR, nullptr, 0);
  if (bytes <= 0) return {};
  std::vector<wchar_t> text(static_cast<std::size_t>(bytes) / sizeof(wchar_t) + 1);
  const LONG got = ImmGetCompositionStringW(context.get(), GCS_RESULTSTR, text.data(),
                                            static_cast<DWORD>(text.size() * sizeof(wchar_t)));
  // got is again a count of bytes, so it is divided by sizeof(wchar_t) to get the length in
  // characters.
  if (got <= 0) return {};
  bool lossy = false;
  std::string cp936 = Cp936FromWide({text.data(), static_cast<std::size_t>(got) / sizeof(wchar_t)}, &lossy);
  if (lossy) {
    MessageBeep(MB_OK);  // as for a typed character the text cannot hold
    return {};
  }
  return cp936;
}

}  // namespace velmarin::kit
