// The runtime's state, its look-ups, and the event entry of controls and windows.
#include "runtime/runtime_state_win.h"

#include "runtime/runtime_detail.h"

namespace velmarin::runtime::detail {

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

ControlRecord* WindowRecord::FindControl(std::uint32_t control_id) {
  if (control_id == 0 || control_id == kWindowControlId) return &window;
  for (ControlRecord& c : controls)
    if (c.def->id == control_id) return &c;
  return nullptr;
}

// A null handle gives null before the scan: destroyed controls and a destroyed window have their
// hwnd cleared to null, so a null from GetFocus would otherwise match one of them.
ControlRecord* WindowRecord::FindControl(HWND hwnd) {
  if (!hwnd) return nullptr;
  if (window.hwnd == hwnd) return &window;
  for (ControlRecord& c : controls)
    if (c.hwnd == hwnd) return &c;
  return nullptr;
}

// Linear scan in definition order; the first record with a matching window_id wins.
WindowRecord* RuntimeState::FindWindow(std::uint32_t window_id) {
  for (const auto& w : windows)
    if (w->def->window_id == window_id) return w.get();
  return nullptr;
}

bool RuntimeState::AnyWindowAlive() const {
  for (const auto& w : windows)
    if (w->alive()) return true;
  return false;
}

namespace {

class RouterEntry final : public EventSink {
 public:
  // Before LoadProgram has built a router, every event is refused here without a look-up.
  bool RaiseEvent(EventRecord& event) override {
    RuntimeState& s = State();
    return s.router && s.router->Raise(event);
  }
};

}  // namespace

EventSink& EventEntry() {
  static RouterEntry entry;
  return entry;
}

// The record goes back whole so the caller can read what a handler wrote into it, as Refused does;
// the boolean from RaiseEvent is dropped.
EventRecord RaiseWindowEvent(const WindowRecord& window, int event) {
  EventRecord record;
  record.window_id = window.def->window_id;
  record.control_id = kWindowControlId;
  record.event = event;
  EventEntry().RaiseEvent(record);
  return record;
}

// Empty before the router exists, and whenever no handler is running.
std::optional<EventRouter::Source> CurrentEventSource() {
  const RuntimeState& s = State();
  return s.router ? s.router->current_source() : std::nullopt;
}

}  // namespace velmarin::runtime::detail
