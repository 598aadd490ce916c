#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

/// Hands callbacks from other threads (ad network, consent service, downloads) to
/// the frame loop; they run at the start of the next frame, in posting order.
class MainThreadQueue {
 public:
  /// Thread-safe.
  void Post(std::function<void()> fn);
  /// Runs what was posted before this call; called by World::Step on the main thread.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace eng
