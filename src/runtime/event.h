// Events as a control hands them to the runtime.
#pragma once

#include <cstdint>

namespace velmarin::runtime {

struct EventRecord {
  std::uint32_t window_id = 0;
  std::uint32_t control_id = 0;  // 0 (or the window's own ID) for the window itself
  std::int32_t event = 0;
  int argument_count = 0;  // 0..5
  std::int32_t arguments[5] = {};
  bool has_result = false;  // filled by the runtime when a handler gives a result
  std::int32_t result = 0;
};

// The runtime's event entry, as the controls see it.
class EventSink {
 public:
  // Calls the bound handler, if any, inside this call; true when one ran.
  virtual bool RaiseEvent(EventRecord& event) = 0;

 protected:
  ~EventSink() = default;
};

// The window's own events, raised by the runtime.
namespace window_event {
constexpr int kCreated = 0;
constexpr int kQueryEnd = 1;  // close request or log-off; a false result refuses
constexpr int kDestroy = 2;
constexpr int kMoved = 3;
constexpr int kResized = 4;
constexpr int kIdle = 7;
constexpr int kClose = 12;  // WM_CLOSE; a false result keeps the window
constexpr int kFocus = -7;
}  // namespace window_event

}  // namespace velmarin::runtime
