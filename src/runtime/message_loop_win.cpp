// The message loop: idle passes while the queue is empty, then one message at
// a time, until the quit message that the last destroyed window posts.
#include <windows.h>

#include <vector>

#include "runtime/runtime_state_win.h"

namespace velmarin::runtime {
namespace {

using detail::RuntimeState;
using detail::WindowRecord;

constexpr UINT kSystemTimer = 0x0118;  // the caret's blink: no sign of the user

// The idle time between two messages: passes 0 and 1 are the runtime's own
// (nothing to do here), from pass 2 each window gets event 7 until its
// handler stops asking for more.
class IdleTime {
 public:
  void Restart() { pass_ = 0; }

  // One pass; false when nothing asks for another.
  bool Step() {
    RuntimeState& s = detail::State();
    if (pass_ == 0) {
      start_ = GetTickCount();
      done_.assign(s.windows.size(), false);
    }
    if (pass_++ < 2) return true;

    bool more = false;
    for (std::size_t i = 0; i < s.windows.size() && i < done_.size(); ++i) {
      const WindowRecord& w = *s.windows[i];
      if (done_[i] || !w.alive()) continue;
      EventRecord record;
      record.window_id = w.def->window_id;
      record.control_id = kWindowControlId;
      record.event = window_event::kIdle;
      record.argument_count = 1;
      record.arguments[0] = static_cast<std::int32_t>(GetTickCount() - start_);
      detail::EventEntry().RaiseEvent(record);
      const bool wants_more = record.has_result && record.result != 0;
      done_[i] = !wants_more;
      more = more || wants_more;
    }
    return more;
  }

 private:
  int pass_ = 0;
  DWORD start_ = 0;
  std::vector<bool> done_;
};

// Painting, the system timer and a mouse move that moves nothing leave the
// idle time running; everything else starts it anew.
class IdleReset {
 public:
  bool After(const MSG& msg) {
    if (msg.message == WM_PAINT || msg.message == kSystemTimer) return false;
    if (msg.message == WM_MOUSEMOVE) {
      const bool moved = !have_mouse_ || msg.pt.x != mouse_.x || msg.pt.y != mouse_.y;
      mouse_ = msg.pt;
      have_mouse_ = true;
      return moved;
    }
    return true;
  }

 private:
  POINT mouse_{};
  bool have_mouse_ = false;
};

}  // namespace

namespace detail {

void DispatchWaitingMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: the message loop must still see it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace detail

void PumpWindowMessages() {
  RuntimeState& s = detail::State();
  s.loop_entered = true;
  if (!s.AnyWindowAlive()) return;

  // Idle passes reach no one when no window binds its idle event; skipping
  // them saves Wine a few server round trips after every timer message.
  bool idle_bound = false;
  for (const auto& w : s.windows)
    idle_bound = idle_bound || s.router->HandlerFor(w->def->window, window_event::kIdle) != nullptr;

  IdleTime idle;
  IdleReset reset;
  bool idling = idle_bound;
  MSG msg;
  for (;;) {
    while (idling && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) idling = idle.Step();

    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == -1) return;
    if (got == 0) {
      s.quit_code = msg.wParam;
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (reset.After(msg) && idle_bound) {
      idle.Restart();
      idling = true;
    }
  }
}

}  // namespace velmarin::runtime
