#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

/// A thread that runs jobs at given game times. The frame loop moves time on with
/// RunDue, which returns only when every job due by then has run (jobs may schedule
/// more), so the order and the frame of every callback are fixed.
class SimWorker {
 public:
  SimWorker();
  ~SimWorker();
  SimWorker(const SimWorker&) = delete;
  SimWorker& operator=(const SimWorker&) = delete;

  /// Runs `fn` on the worker once game time has reached now + `delay` (at the
  /// earliest at the next RunDue). Thread-safe; ignored after Stop.
  void After(double delay, std::function<void()> fn);
  /// Moves game time to `now` and waits until every due job has run. Main thread only.
  void RunDue(double now);
  /// Drops pending jobs and joins the thread (waits for a running job).
  void Stop();

 private:
  struct Job {
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  bool HasDueLocked() const;
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Job> jobs_;
  std::uint64_t nextSeq_ = 0;
  double now_ = 0;
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace eng
