// The event road: from a raised event to the handler its window binds, if any.
#include "runtime/router.h"

namespace velmarin::runtime {

EventRouter::EventRouter(std::span<const WindowDef> definition, std::span<const Handler> handlers,
                         FatalHandler fatal, RaisesEvents raises_events)
    : definition_(definition), handlers_(handlers), fatal_(fatal), raises_events_(raises_events) {}

const WindowDef* EventRouter::FindWindow(std::uint32_t window_id) const {
  for (const WindowDef& w : definition_)
    if (w.window_id == window_id) return &w;
  return nullptr;
}

const ControlDef* EventRouter::FindControl(const WindowDef& window, std::uint32_t control_id) {
  if (control_id == 0 || control_id == kWindowControlId) return &window.window;
  for (const ControlDef& c : window.controls)
    if (c.id == control_id) return &c;
  return nullptr;
}

bool EventRouter::Raise(EventRecord& event) {
  // While a window loads, and once the end or a fatal error has begun, events
  // go nowhere: not even a look-up that could fail.
  if (suppressed()) return false;

  const WindowDef* window = FindWindow(event.window_id);
  if (!window) {
    fatal_(FatalError::EventWindowMissing);
    return false;
  }
  const ControlDef* control = FindControl(*window, event.control_id);
  if (!control) {
    fatal_(FatalError::EventControlMissing);
    return false;
  }
  if (!raises_events_(control->kind)) {
    fatal_(FatalError::EventControlInvalid);
    return false;
  }

  const Handler handler = HandlerFor(*control, event.event);
  if (!handler) return false;

  // A handler may run a modal loop in which another handler runs; the outer
  // source comes back when the inner one returns.
  const std::optional<Source> outer = current_;
  current_ = Source{event.window_id, event.control_id};
  handler();
  current_ = outer;
  return true;
}

Handler EventRouter::HandlerFor(const ControlDef& control, int event) const {
  for (const Binding& b : control.bindings) {
    if (b.event != event) continue;
    // Only the first pair counts; a reference outside the table is no handler.
    if (b.handler >= 0 && static_cast<std::size_t>(b.handler) < handlers_.size())
      return handlers_[static_cast<std::size_t>(b.handler)];
    return nullptr;
  }
  return nullptr;
}

}  // namespace velmarin::runtime
