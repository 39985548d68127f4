// One thread for work started ahead: the work runs in the order it was
// queued, and the thread ends when the queue is empty, so that it costs
// nothing once the pictures a window loads with are open.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "kit/pixels/simd.h"
#include "kit/widgets/ahead.h"

namespace velmarin::kit {

class AheadWorker {
 public:
  AheadWorker() = default;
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
  // False when the job could not be queued or no thread started for it.
  bool Queue(Job job);
  // The thread's first frame of our code: the 32-bit system starts threads
  // with only 4-byte stack alignment, and the work may use SSE2.
  VELMARIN_ALIGNED_ENTRY void Run();

  std::mutex mutex_;
  std::deque<Job> queue_;  // under mutex_
  bool running_ = false;   // under mutex_: a thread takes from the queue
  std::thread thread_;     // the last thread started; joined before the next
};

}  // namespace velmarin::kit
