// The recording window host of the kit's tests.
#include "support/fake_host.h"

namespace velmarin::test {

void FakeWindowHost::StopTimer(kit::TimerId id) {
  timers.erase(id);
  stopped.push_back(id);
}

void FakeWindowHost::DeliverPostedCloses() {
  while (closes_delivered < close_requests) {
    ++closes_delivered;
    if (on_close) on_close();
  }
}

}  // namespace velmarin::test
