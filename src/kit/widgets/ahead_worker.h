// A few threads for work started ahead: the work starts in the order it was
// queued, each piece on the first thread free, and the threads end when the
// queue is empty, so that they cost nothing once the pictures a window loads
// with are open.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <list>

#include "kit/pixels/simd.h"
#include "kit/widgets/ahead.h"

namespace velmarin::kit {

class AheadWorker {
 public:
  // At most `threads` pieces of work run at once (at least one).
  explicit AheadWorker(int threads = 1) : most_threads_(threads < 1 ? 1 : threads) {}
  AheadWorker(const AheadWorker&) = delete;
  AheadWorker& operator=(const AheadWorker&) = delete;
  // Runs what is still queued to its end: Aheads it gave out stay good.
  ~AheadWorker();

  // Queues `work` (callable once, giving a Result) behind the work queued
  // before; runs it at once on the caller's thread when no thread can be had.
  template <typename Work>
  Ahead<std::invoke_result_t<Work&>> Start(Work work) {
    using Result = std::invoke_result_t<Work&>;
    // std::function copies what it holds; the task itself is shared.
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> future = task->get_future();
    if (!Queue([task] { (*task)(); })) (*task)();
    return Ahead<Result>::Waiting(std::move(future));
  }

 private:
  using Job = std::function<void()>;
  // A thread, and whether it has left Run and waits only to be joined.
  struct Thread {
    std::thread thread;
    bool ended = false;  // under mutex_
  };

  // False when the job could not be queued or no thread can take it.
  bool Queue(Job job);
  // The thread's first frame of our code: the 32-bit system starts threads
  // with only 4-byte stack alignment, and the work may use SSE2.
  VELMARIN_ALIGNED_ENTRY void Run(Thread* self);

  const int most_threads_;
  std::mutex mutex_;
  std::deque<Job> queue_;      // under mutex_
  int running_ = 0;            // under mutex_: threads taking from the queue
  std::list<Thread> threads_;  // under mutex_; ended ones are joined when the next starts
};

}  // namespace velmarin::kit
