// The recording window host of the kit's tests.
#include "support/fake_host.h"

namespace velmarin::test {

void FakeWindowHost::StopTimer(kit::TimerId id) {
  timers.erase(id);
  stopped.push_back(id);
}

}  // namespace velmarin::test
