// The end routine: what runs once the program ends, normally or after a fatal error.
#include <windows.h>
#include <ole2.h>

#include "runtime/runtime_detail.h"
#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {
namespace detail {

void RunEndRoutine() {
  RuntimeState& s = State();
  if (s.router) s.router->Suppress();
  s.end_begun = true;

  // A window still open (after a fatal error) goes now, while its controls
  // and records still exist; events stay suppressed.
  for (const auto& w : s.windows)
    if (w->window.hwnd) DestroyWindow(w->window.hwnd);
  s.windows.clear();

  // Callbacks run once, in order; one that registers another does not extend this run.
  const std::vector<EndCallback> callbacks = std::move(s.end_callbacks);
  s.end_callbacks.clear();
  for (EndCallback callback : callbacks) callback();

  UnregisterWindowClass();
  s.runtime_window.reset();
  if (s.ole_initialised) {
    OleUninitialize();
    s.ole_initialised = false;
  }
  s.loaded = false;
}

}  // namespace detail
}  // namespace velmarin::runtime
