#include "kit/widgets/ahead_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velmarin::kit {
namespace {

TEST(AheadWorkerTest, RunsTheQueueInOrderOnOneThreadAndStartsAgainOnceItRanEmpty) {
  AheadWorker worker;
  const std::thread::id caller = std::this_thread::get_id();
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  std::vector<std::string> ran;  // the worker's alone until the last result is taken
  std::vector<std::thread::id> threads;

  // The first work holds the queue until everything is in it.
  auto first = worker.Start([&, opened] {
    opened.wait();
    ran.push_back("first");
    threads.push_back(std::this_thread::get_id());
    return 1;
  });
  auto throws = worker.Start([&]() -> int {
    ran.push_back("throws");
    throw std::runtime_error("no");
  });
  auto last = worker.Start([&] {
    ran.push_back("last");
    threads.push_back(std::this_thread::get_id());
    return 3;
  });
  gate.set_value();
  EXPECT_EQ(last.Take(), 3);
  EXPECT_EQ(throws.Take(), 0);
  EXPECT_EQ(first.Take(), 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "throws", "last"}));
  ASSERT_EQ(threads.size(), 2u);
  EXPECT_EQ(threads[0], threads[1]);
  EXPECT_NE(threads[0], caller);

  // Whether or not its thread has ended by now, later work still runs.
  for (int i = 0; i < 3; ++i) {
    auto again = worker.Start([i] { return i; });
    EXPECT_EQ(again.Take(), i);
  }
}

// Three pieces of work that each wait for all three to have started: they
// finish only if they run side by side. More work never runs on more threads
// than the worker has.
TEST(AheadWorkerTest, RunsWorkSideBySideOnNoMoreThreadsThanItHas) {
  AheadWorker worker(3);
  std::atomic<int> started{0};
  std::atomic<int> running{0};
  std::atomic<int> most_running{0};
  const auto work = [&](int i) {
    const int now = ++running;
    for (int seen = most_running; now > seen && !most_running.compare_exchange_weak(seen, now);) {
    }
    ++started;
    // The first three meet; with fewer threads this would wait forever,
    // and the test's own time limit ends it.
    if (i < 3)
      while (started < 3) std::this_thread::yield();
    --running;
    return i;
  };
  std::vector<Ahead<int>> pending;
  for (int i = 0; i < 12; ++i) pending.push_back(worker.Start([&work, i] { return work(i); }));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pending[static_cast<std::size_t>(i)].Take(), i);
  EXPECT_EQ(most_running, 3);
}

TEST(AheadWorkerTest, WorkQueuedWhenTheWorkerGoesStillGivesItsResult) {
  std::vector<Ahead<std::unique_ptr<int>>> pending;
  {
    AheadWorker worker;
    for (int i = 0; i < 4; ++i) pending.push_back(worker.Start([i] { return std::make_unique<int>(i); }));
  }
  for (int i = 0; i < 4; ++i) {
    std::unique_ptr<int> result = pending[static_cast<std::size_t>(i)].Take();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*result, i);
  }
}

}  // namespace
}  // namespace velmarin::kit
