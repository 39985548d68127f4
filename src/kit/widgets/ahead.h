// Work started ahead on a worker's queue (ahead_worker.h) and waited for
// only when its result is needed. The work owns everything it touches until
// it is taken: its result reaches the taker through the future, and nothing
// else is shared. Where no thread can be had, the work is done at once.
#pragma once

// <future> brings the durations wait_for takes; <chrono> itself holds a
// literal that the code page 936 builds cannot encode.
#include <future>
#include <optional>
#include <utility>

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
  // Work that Take would still wait for.
  bool running() const {
    return future_.valid() && future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  }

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
  // A future of a promise does not wait for the work when it goes: this does.
  void Wait() {
    if (future_.valid()) future_.wait();
  }

  std::future<Result> future_;
  std::optional<Result> done_;
};

}  // namespace velmarin::kit
