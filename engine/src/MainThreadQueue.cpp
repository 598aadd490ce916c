/*
 * Collects calls from other threads and runs them in Drain, outside the lock; calls posted
 * meanwhile wait for the next Drain.
 */
#include "engine/MainThreadQueue.h"

namespace eng {

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    now.swap(pending_);
  }
  for (auto& fn : now) fn();
}

}  // namespace eng
