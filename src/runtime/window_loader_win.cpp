// Loading and showing a window of the definition: the window hidden, its
// controls from the last to the first, their settings, the stacking, and then
// the window's first events and the show.
#include <windows.h>

#include "runtime/const_value.h"
#include "runtime/runtime_state_win.h"
#include "runtime/start_position.h"

namespace velmarin::runtime {
namespace {

using detail::ControlRecord;
using detail::RuntimeState;
using detail::WindowRecord;

// A fixed single border with a title bar, a system menu and a minimise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

[[noreturn]] void LoadingFailed() { detail::RaiseFatal(FatalError::StartWindowFailed); }

const ControlKindInfo* FindKind(ControlKind kind) {
  for (const ControlKindInfo& k : detail::State().image.kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

HWND CreateMainWindow(WindowRecord& w) {
  const ControlDef& def = w.def->window;
  // The definition's left and top are not used: the window opens centred.
  const ScreenPoint at =
      StartPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), def.width, def.height);
  return CreateWindowExW(0, detail::kWindowClass, L"", kWindowStyle, at.left, at.top, def.width, def.height,
                         nullptr, nullptr, GetModuleHandleW(nullptr), &w);
}

void CreateControl(const WindowRecord& w, ControlRecord& c) {
  RuntimeState& s = detail::State();
  c.control.reset();  // a window loaded again starts its controls afresh
  c.kind = FindKind(c.def->kind);
  if (!c.kind || !c.kind->create) LoadingFailed();

  // Created hidden; once every control exists, its kind decides whether it is ever shown.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (c.settings.flags & kDisabled) style |= WS_DISABLED;
  if (c.settings.flags & kTabStop) style |= WS_TABSTOP;
  const kit::Rect& at = c.settings.place;
  HWND hwnd = CreateWindowExW(0, detail::kControlClass, L"", style, at.x, at.y, at.w, at.h, w.window.hwnd,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) LoadingFailed();
  SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(&c));
  c.hwnd = hwnd;

  const ControlContext context{w.def->window_id, c.def, s.image.assets, w.window.hwnd, hwnd,
                               &detail::EventEntry()};
  c.control = c.kind->create(context);
  if (!c.control) LoadingFailed();
  for (const PropertyInit& init : c.def->properties)
    if (init.number >= kFirstKindProperty)
      c.control->SetProperty(init.number, ValueOf(init.value, s.image.assets));
}

// The first control of the definition on top, each next one just below the one before.
void StackControls(WindowRecord& w) {
  HWND above = HWND_TOP;
  for (ControlRecord& c : w.controls) {
    SetWindowPos(c.hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = c.hwnd;
  }
}

void RaiseFocusEvent(WindowRecord& w) {
  ControlRecord* focused = w.FindControl(GetFocus());
  if (!focused) return;
  EventRecord record;
  record.window_id = w.def->window_id;
  record.control_id = focused->def->id;
  record.event = window_event::kFocus;
  detail::EventEntry().RaiseEvent(record);
}

}  // namespace

void OpenStartWindow(std::uint32_t window_id) {
  RuntimeState& s = detail::State();
  WindowRecord* w = s.loaded ? s.FindWindow(window_id) : nullptr;
  if (!w) LoadingFailed();
  if (w->alive()) return;  // one window of each definition entry

  detail::DispatchWaitingMessages();
  s.router->Suppress();

  if (!detail::RegisterWindowClasses()) LoadingFailed();
  if (!CreateMainWindow(*w)) LoadingFailed();
  for (auto c = w->controls.rbegin(); c != w->controls.rend(); ++c) CreateControl(*w, *c);
  StackControls(*w);
  for (auto c = w->controls.rbegin(); c != w->controls.rend(); ++c) c->control->OnAllCreated();
  w->open = true;
  for (ControlRecord& c : w->controls) {
    const bool shown = !c.kind->hidden_window && (c.settings.flags & kVisible);
    ShowWindow(c.hwnd, shown ? SW_SHOWNA : SW_HIDE);
  }

  detail::DispatchWaitingMessages();
  s.router->Release();

  // From here the window's handlers run, and any of them may destroy it.
  detail::RaiseWindowEvent(*w, window_event::kCreated);
  if (!w->alive()) return;
  detail::RaiseWindowEvent(*w, window_event::kMoved);
  if (!w->alive()) return;
  detail::RaiseWindowEvent(*w, window_event::kResized);
  if (!w->alive()) return;
  if (w->def->window.flags & kVisible) ShowWindow(w->window.hwnd, SW_SHOW);
  if (!w->alive()) return;
  RaiseFocusEvent(*w);
  if (!w->alive()) return;

  HWND focus = GetFocus();
  for (auto c = w->controls.rbegin(); c != w->controls.rend(); ++c) c->control->OnWindowShown();
  if (GetFocus() != focus && focus && IsWindow(focus)) SetFocus(focus);
}

}  // namespace velmarin::runtime
