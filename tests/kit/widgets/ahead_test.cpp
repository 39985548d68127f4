#include "kit/widgets/ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmarin::kit {
namespace {

TEST(AheadTest, TheWorkRunsOnAThreadOfItsOwnAndItsResultIsTakenOnce) {
  const std::thread::id caller = std::this_thread::get_id();
  auto ahead = Ahead<std::string>::Start([caller] {
    return std::this_thread::get_id() == caller ? std::string("caller's thread") : std::string("own thread");
  });
  EXPECT_TRUE(ahead.pending());
  EXPECT_EQ(ahead.Take(), "own thread");
  EXPECT_FALSE(ahead.pending());
  EXPECT_EQ(ahead.Take(), "");

  auto done = Ahead<std::string>::Done("at once");
  EXPECT_TRUE(done.pending());
  EXPECT_EQ(done.Take(), "at once");
  EXPECT_FALSE(Ahead<std::string>().pending());
}

TEST(AheadTest, WorkThatThrowsGivesAnEmptyResult) {
  auto ahead = Ahead<std::string>::Start([]() -> std::string { throw std::runtime_error("no"); });
  EXPECT_EQ(ahead.Take(), "");
}

TEST(AheadTest, ReplacingOrDroppingWaitsForTheWorkStillRunning) {
  for (bool replace : {false, true}) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> finished{false};
    {
      auto ahead = Ahead<int>::Start([opened, &finished] {
        opened.wait();
        finished = true;
        return 1;
      });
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
