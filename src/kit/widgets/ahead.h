// Work started ahead, on a thread of its own or on a worker's queue
// (ahead_worker.h), and waited for only when its result is needed. The work
// owns everything it touches until it is taken: its result reaches the taker
// through the future, and nothing else is shared. Where no thread can be had,
// the work runs at once on the caller's thread.
#pragma once

#include <future>
#include <optional>
#include <system_error>
#include <utility>

#include "kit/pixels/simd.h"

namespace velmarin::kit {

template <typename Result>
class Ahead {
 public:
  Ahead() = default;
  // Already done: `result` is what Take gives.
  static Ahead Done(Result result) {
    Ahead ahead;
    ahead.done_.emplace(std::move(result));
    return ahead;
  }
  // Starts `work` (callable once, giving a Result) on a thread of its own.
  template <typename Work>
  static Ahead Start(Work work) {
    Ahead ahead;
    try {
      ahead.future_ = std::async(std::launch::async, Entry<Work>{work});
    } catch (const std::system_error&) {
      ahead.done_.emplace(work());
    }
    return ahead;
  }

  // Work that another thread runs and ends by making `future` ready.
  static Ahead Waiting(std::future<Result> future) {
    Ahead ahead;
    ahead.future_ = std::move(future);
    return ahead;
  }

  Ahead(Ahead&&) noexcept = default;
  // A moved-in Ahead first waits for the work it replaces.
  Ahead& operator=(Ahead&& other) noexcept {
    if (this != &other) {
      Wait();
      future_ = std::move(other.future_);
      done_ = std::move(other.done_);
    }
    return *this;
  }
  Ahead(const Ahead&) = delete;
  Ahead& operator=(const Ahead&) = delete;
  // Waits for work still running: nothing it uses may go before it ends.
  ~Ahead() { Wait(); }

  // Work started and not yet taken.
  bool pending() const { return done_.has_value() || future_.valid(); }

  // Waits for the work and gives its result, once; a Result{} when nothing
  // is pending. Work that threw gives a Result{} too.
  Result Take() {
    if (done_) {
      Result result = std::move(*done_);
      done_.reset();
      return result;
    }
    if (!future_.valid()) return Result{};
    try {
      return future_.get();
    } catch (...) {
      return Result{};
    }
  }

 private:
  // The thread's first frame of our code: the 32-bit system starts threads
  // with only 4-byte stack alignment, and the work may use SSE2.
  template <typename Work>
  struct Entry {
    Work work;
    VELMARIN_ALIGNED_ENTRY Result operator()() { return work(); }
  };

  // A future of std::async joins its thread when it goes; one of a queue's
  // promise does not, so the work is waited for here.
  void Wait() {
    if (future_.valid()) future_.wait();
  }

  std::future<Result> future_;
  std::optional<Result> done_;
};

}  // namespace velmarin::kit
