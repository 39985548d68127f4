// An event entry that records every event a control raises.
#pragma once

#include <vector>

#include "runtime/event.h"

namespace velmarin::test {

class RecordingEvents : public runtime::EventSink {
 public:
  bool RaiseEvent(runtime::EventRecord& event) override {
    events.push_back(event);
    return handled;
  }

  std::vector<runtime::EventRecord> events;
  bool handled = true;  // what the runtime answers: a handler ran
};

}  // namespace velmarin::test
