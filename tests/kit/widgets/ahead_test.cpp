/*
 * Checks the Ahead handle that AheadWorker::Start returns for a job run on another thread, and the
 * ready-made handle from Done. A handle is pending while a result is due and not yet taken. Take
 * hands that result over once and then gives the type's empty value. running() stays true until
 * the job returns, and replacing or dropping a handle waits for a job still running.
 */
#include "kit/widgets/ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "kit/widgets/ahead_worker.h"

namespace velmarin::kit {
namespace {

TEST(AheadTest, AResultIsTakenOnce) {
  AheadWorker worker;
  auto ahead = worker.Start([] { return std::string("worked"); });
  EXPECT_TRUE(ahead.pending());
  EXPECT_EQ(ahead.Take(), "worked");
  EXPECT_FALSE(ahead.pending());
  EXPECT_EQ(ahead.Take(), "");

  auto done = Ahead<std::string>::Done("at once");
  EXPECT_TRUE(done.pending());
  EXPECT_EQ(done.Take(), "at once");
  EXPECT_FALSE(Ahead<std::string>().pending());
}

TEST(AheadTest, RunningUntilTheWorkEnds) {
  AheadWorker worker;
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  auto ahead = worker.Start([opened] {
    opened.wait();
    return 1;
  });
  EXPECT_TRUE(ahead.running());
  gate.set_value();
  while (ahead.running()) std::this_thread::yield();
  EXPECT_TRUE(ahead.pending());
  EXPECT_EQ(ahead.Take(), 1);
  EXPECT_FALSE(ahead.running());
  EXPECT_FALSE(Ahead<int>::Done(2).running());
}

TEST(AheadTest, ReplacingOrDroppingWaitsForTheWorkStillRunning) {
  for (bool replace : {false, true}) {
    AheadWorker worker;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> finished{false};
    {
      auto ahead = worker.Start([opened, &finished] {
        opened.wait();
        finished = true;
        return 1;
      });
      // The gate opens on another thread because the assignment below may block until the job
      // finishes, which needs the gate open.
      std::thread opener([&gate] { gate.set_value(); });
      if (replace) ahead = Ahead<int>::Done(2);
      opener.join();
      if (replace) {
        EXPECT_TRUE(finished);
      }
    }
    EXPECT_TRUE(finished);
  }
}

}  // namespace
}  // namespace velmarin::kit
