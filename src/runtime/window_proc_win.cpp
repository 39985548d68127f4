// The window classes of the runtime and their procedures: the window's own
// events (close, end of session, destroy, move, size, focus) and the
// bookkeeping of windows that go away.
#include <windows.h>

#include "runtime/runtime_state_win.h"

namespace velmarin::runtime::detail {

const wchar_t kWindowClass[] = L"VelmarinWindow";
const wchar_t kControlClass[] = L"VelmarinControl";

namespace {

// Our records live in the window's own extra bytes: a subclassing control
// kit is free to use GWLP_USERDATA.
template <typename Record>
Record* RecordOf(HWND hwnd) {
  return reinterpret_cast<Record*>(GetWindowLongPtrW(hwnd, 0));
}

void ForgetWindow(HWND hwnd, WindowRecord& w) {
  SetWindowLongPtrW(hwnd, 0, 0);
  w.window.hwnd = nullptr;
  w.open = false;
  // The controls end with their window, newest first, while a kit that
  // subclassed the window can still see them leave.
  for (ControlRecord& c : w.controls) c.control.reset();
  RuntimeState& s = State();
  // The control windows went first, with their own WM_NCDESTROY.
  if (s.loop_entered && !s.AnyWindowAlive()) PostQuitMessage(0);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* w = static_cast<WindowRecord*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(w));
    if (w) w->window.hwnd = hwnd;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  WindowRecord* w = RecordOf<WindowRecord>(hwnd);
  if (!w) return DefWindowProcW(hwnd, message, wparam, lparam);

  switch (message) {
    case WM_CLOSE:
      // A handler's false keeps the window; otherwise the default destroys it.
      if (Refused(RaiseWindowEvent(*w, window_event::kClose))) return 0;
      if (Refused(RaiseWindowEvent(*w, window_event::kQueryEnd))) return 0;
      break;
    case WM_QUERYENDSESSION:
      return Refused(RaiseWindowEvent(*w, window_event::kQueryEnd)) ? FALSE : TRUE;
    case WM_DESTROY:
      RaiseWindowEvent(*w, window_event::kDestroy);
      break;
    case WM_MOVE:
      RaiseWindowEvent(*w, window_event::kMoved);
      break;
    case WM_SIZE:
      RaiseWindowEvent(*w, window_event::kResized);
      break;
    case WM_SETFOCUS:
      RaiseWindowEvent(*w, window_event::kFocus);
      break;
    case WM_NCDESTROY:
      ForgetWindow(hwnd, *w);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) {
    if (ControlRecord* c = RecordOf<ControlRecord>(hwnd)) c->hwnd = nullptr;
    SetWindowLongPtrW(hwnd, 0, 0);
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

HICON LoadAppIcon(HINSTANCE instance, int size_metric_x, int size_metric_y) {
  return static_cast<HICON>(LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON, GetSystemMetrics(size_metric_x),
                                       GetSystemMetrics(size_metric_y), 0));
}

bool RegisterClassOnce(const WNDCLASSEXW& wc) {
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool RegisterWindowClasses() {
  RuntimeState& s = State();
  if (s.window_class_registered) return true;
  HINSTANCE instance = GetModuleHandleW(nullptr);

  WNDCLASSEXW control = {};
  control.cbSize = sizeof control;
  control.lpfnWndProc = ControlProc;
  control.cbWndExtra = sizeof(LONG_PTR);
  control.hInstance = instance;
  control.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  control.lpszClassName = kControlClass;
  if (!RegisterClassOnce(control)) return false;

  // A program without the icon resource (a test) opens with the default icon.
  s.icon.reset(LoadAppIcon(instance, SM_CXICON, SM_CYICON));
  s.small_icon.reset(LoadAppIcon(instance, SM_CXSMICON, SM_CYSMICON));
  WNDCLASSEXW window = {};
  window.cbSize = sizeof window;
  window.lpfnWndProc = WindowProc;
  window.cbWndExtra = sizeof(LONG_PTR);
  window.hInstance = instance;
  window.hIcon = s.icon.get();
  window.hIconSm = s.small_icon.get();
  window.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window.lpszClassName = kWindowClass;
  if (!RegisterClassExW(&window)) return false;
  s.window_class_registered = true;
  return true;
}

void UnregisterWindowClass() {
  RuntimeState& s = State();
  if (!s.window_class_registered) return;
  if (UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr))) {
    s.window_class_registered = false;
    s.icon.reset();
    s.small_icon.reset();
  } else {
    // A window of the class is still there (a fatal error ends the process
    // with it open): its icons stay until the process is gone.
    s.icon.release();
    s.small_icon.release();
  }
}

}  // namespace velmarin::runtime::detail
