/*
 * Runs queued jobs on one thread, in order of game time, while RunDue blocks its caller until
 * nothing due is left or running.
 */
#include "SimWorker.h"

#include <algorithm>

namespace eng {

// thread_ is the last member, so all that Loop uses exists before the thread starts.
SimWorker::SimWorker() : thread_([this] { Loop(); }) {}

SimWorker::~SimWorker() { Stop(); }

void SimWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void SimWorker::After(double delay, std::function<void()> fn) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    // A negative delay counts as zero. Zero is due already, so the worker may take the job before
    // the next RunDue.
    jobs_.push_back({now_ + std::max(0.0, delay), nextSeq_++, std::move(fn)});
  }
  wake_.notify_one();
}

bool SimWorker::HasDueLocked() const {
  return std::any_of(jobs_.begin(), jobs_.end(), [this](const Job& j) { return j.due <= now_; });
}

void SimWorker::RunDue(double now) {
  std::unique_lock lock(mutex_);
  if (stop_) return;
  now_ = std::max(now_, now);
  wake_.notify_one();
  idle_.wait(lock, [this] { return stop_ || (!running_ && !HasDueLocked()); });
}

void SimWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || HasDueLocked(); });
    if (stop_) return;
    // Earliest due first; equal times in the order they were asked for.
    auto it = std::min_element(jobs_.begin(), jobs_.end(), [this](const Job& a, const Job& b) {
      const bool ad = a.due <= now_, bd = b.due <= now_;
      if (ad != bd) return ad;
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    std::function<void()> fn = std::move(it->fn);
    jobs_.erase(it);
    running_ = true;
    // Jobs run unlocked so that they can call After.
    lock.unlock();
    fn();
    // Frees the captures while still unlocked and before RunDue can return.
    fn = nullptr;
    lock.lock();
    running_ = false;
    if (!HasDueLocked()) idle_.notify_all();
  }
}

}  // namespace eng
