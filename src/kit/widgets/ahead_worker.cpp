// The worker's queue and its thread.
#include "kit/widgets/ahead_worker.h"

#include <new>
#include <system_error>

namespace velmarin::kit {

AheadWorker::~AheadWorker() {
  std::thread last;
  {
    const std::lock_guard lock(mutex_);
    last = std::move(thread_);
  }
  if (last.joinable()) last.join();  // it ends only once the queue is empty
}

bool AheadWorker::Queue(Job job) {
  std::thread ended;
  {
    std::unique_lock lock(mutex_);
    try {
      queue_.push_back(std::move(job));
    } catch (const std::bad_alloc&) {
      return false;
    }
    if (running_) return true;
    // The queue was empty: the last thread, if any, has left Run or is leaving it.
    ended = std::move(thread_);
    try {
      thread_ = std::thread(&AheadWorker::Run, this);
    } catch (const std::system_error&) {
      queue_.pop_back();
      lock.unlock();
      if (ended.joinable()) ended.join();
      return false;
    }
    running_ = true;
  }
  if (ended.joinable()) ended.join();
  return true;
}

void AheadWorker::Run() {
  for (;;) {
    Job job;
    {
      const std::lock_guard lock(mutex_);
      if (queue_.empty()) {
        running_ = false;
        return;
      }
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();  // a packaged task: whatever the work throws goes to its future
  }
}

}  // namespace velmarin::kit
