// The worker's queue and its threads.
#include "kit/widgets/ahead_worker.h"

#include <new>
#include <system_error>
#include <vector>

namespace velmarin::kit {

AheadWorker::~AheadWorker() {
  std::list<Thread> all;
  {
    const std::lock_guard lock(mutex_);
    all = std::move(threads_);
  }
  for (Thread& t : all) t.thread.join();  // each ends only once the queue is empty
}

bool AheadWorker::Queue(Job job) {
  std::vector<std::thread> ended;
  {
    std::unique_lock lock(mutex_);
    try {
      queue_.push_back(std::move(job));
    } catch (const std::bad_alloc&) {
      return false;
    }
    if (running_ >= most_threads_) return true;  // a running thread takes it in turn
    try {
      for (auto t = threads_.begin(); t != threads_.end();) {
        if (!t->ended) {
          ++t;
          continue;
        }
        ended.push_back(std::move(t->thread));
        t = threads_.erase(t);
      }
      Thread& fresh = threads_.emplace_back();
      try {
        // It takes the lock before it looks at its entry, which is complete by then.
        fresh.thread = std::thread(&AheadWorker::Run, this, &fresh);
      } catch (const std::system_error&) {
        threads_.pop_back();
        throw;
      }
      ++running_;
    } catch (const std::exception&) {  // no thread, or no room to keep one
      if (running_ == 0) {
        queue_.pop_back();
        lock.unlock();
        for (std::thread& t : ended) t.join();
        return false;
      }
    }
  }
  for (std::thread& t : ended) t.join();
  return true;
}

void AheadWorker::Run(Thread* self) {
  for (;;) {
    Job job;
    {
      const std::lock_guard lock(mutex_);
      if (queue_.empty()) {
        --running_;
        self->ended = true;
        return;
      }
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();  // a packaged task: whatever the work throws goes to its future
  }
}

}  // namespace velmarin::kit
