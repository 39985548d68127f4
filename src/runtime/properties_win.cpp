// Control properties by number, and the window handle of a control.
//
// 0..7 are the runtime's: read from the control's window while it exists,
// else from the settings the definition gave and the program last wrote.
// From 8 on they belong to the control's kind.
#include <windows.h>

#include "runtime/const_value.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {

detail::ControlRecord& detail::ControlFor(ControlRef ref) {
  RuntimeState& s = State();
  WindowRecord* w = s.loaded ? s.FindWindow(ref.window_id) : nullptr;
  if (!w) RaiseFatal(FatalError::PropertyWindowNotLoaded);
  ControlRecord* c = w->FindControl(ref.control_id);
  // A control the window does not have has no window either.
  if (!c) RaiseFatal(FatalError::ControlWindowMissing);
  return *c;
}

namespace {

using detail::ControlFor;
using detail::ControlRecord;
using detail::RuntimeState;
using detail::WindowRecord;

// The window's place in its parent's client area (the screen for the window
// itself) and the size of its window rectangle.
bool PlaceOf(HWND hwnd, kit::Rect& place) {
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return false;
  POINT origin{r.left, r.top};
  if (HWND parent = GetParent(hwnd); parent && (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, &origin, 1);
  place = {origin.x, origin.y, r.right - r.left, r.bottom - r.top};
  return true;
}

PropertyValue LiveCommonProperty(HWND hwnd, int number) {
  kit::Rect place;
  switch (number) {
    case kLeft: return PlaceOf(hwnd, place) ? PropertyValue(std::int32_t{place.x}) : std::monostate{};
    case kTop: return PlaceOf(hwnd, place) ? PropertyValue(std::int32_t{place.y}) : std::monostate{};
    case kWidth: return PlaceOf(hwnd, place) ? PropertyValue(std::int32_t{place.w}) : std::monostate{};
    case kHeight: return PlaceOf(hwnd, place) ? PropertyValue(std::int32_t{place.h}) : std::monostate{};
    case kVisibleProperty: return std::int32_t{IsWindowVisible(hwnd) ? 1 : 0};
    case kDisabledProperty: return std::int32_t{IsWindowEnabled(hwnd) ? 0 : 1};
    default: return std::monostate{};  // tag and cursor: the settings
  }
}

void SetCommonProperty(ControlRecord& c, int number, const PropertyValue& value) {
  HWND hwnd = c.hwnd;
  if (!hwnd) {
    c.settings.Set(number, value);
    return;
  }
  switch (number) {
    case kLeft:
    case kTop:
    case kWidth:
    case kHeight: {
      kit::Rect place = c.settings.place;
      PlaceOf(hwnd, place);  // from where the window is now, when that can be read
      place = WithPlaceProperty(place, number, AsInt(value));
      SetWindowPos(hwnd, nullptr, place.x, place.y, place.w, place.h, SWP_NOZORDER | SWP_NOACTIVATE);
      c.settings.place = place;
      if (c.control) c.control->OnPlaceChanged(place);
      return;
    }
    case kVisibleProperty: {
      c.settings.Set(number, value);
      // A kind whose window stays hidden shows itself by its own means.
      if (c.kind && c.kind->hidden_window) return;
      const bool show = AsInt(value) != 0;
      ShowWindow(hwnd, show ? (c.kind ? SW_SHOWNA : SW_SHOW) : SW_HIDE);
      return;
    }
    case kDisabledProperty:
      c.settings.Set(number, value);
      EnableWindow(hwnd, AsInt(value) == 0);
      return;
    default:
      c.settings.Set(number, value);
      return;
  }
}

}  // namespace

PropertyValue GetControlProperty(ControlRef control, int number, int selector) {
  (void)selector;  // the whole value: the program never asks for an element
  ControlRecord& c = ControlFor(control);
  if (number < kFirstKindProperty) {
    if (c.hwnd) {
      PropertyValue live = LiveCommonProperty(c.hwnd, number);
      if (!std::holds_alternative<std::monostate>(live)) return live;
    }
    return c.settings.Get(number);
  }
  if (!c.hwnd) detail::RaiseFatal(FatalError::ControlWindowMissing);
  if (!c.control) return std::monostate{};  // the window has no kind properties of its own
  return c.control->GetProperty(number);
}

void SetControlProperty(ControlRef control, int number, int selector, const PropertyValue& value) {
  (void)selector;
  ControlRecord& c = ControlFor(control);
  if (number < kFirstKindProperty) {
    SetCommonProperty(c, number, value);
    return;
  }
  if (!c.hwnd) detail::RaiseFatal(FatalError::ControlWindowMissing);
  if (c.control) c.control->SetProperty(number, value);
}

void* QueryControlWindow(ControlRef control) {
  RuntimeState& s = detail::State();
  WindowRecord* w = s.loaded ? s.FindWindow(control.window_id) : nullptr;
  ControlRecord* c = w ? w->FindControl(control.control_id) : nullptr;
  if (!c || !c->hwnd) detail::RaiseFatal(FatalError::QueryWindowMissing);
  return c->hwnd;
}

PropertyValue ValueOf(const ConstValue& value) { return ValueOf(value, detail::State().image.assets); }

}  // namespace velmarin::runtime
