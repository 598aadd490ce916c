#pragma once

#include <functional>

namespace eng {
class MainThreadQueue;
class World;
}  // namespace eng

namespace game {

/// The operating system's app-tracking permission request, for the systems that have
/// one. This desktop build has none (like Android): nothing is asked and nothing is
/// reported, except inside the editor, where the answer is status 0 at once. Nothing
/// in the start-up calls it; ads start from the consent report.
class IosAttRequest {
 public:
  /// Asks for the permission; `onComplete` gets the status (see the class comment).
  static void RequestTrackingAuthorization(eng::World& world, std::function<void(int)> onComplete);
  /// The system's answer, from any thread: runs the registered completion on the frame
  /// loop with `status`, then forgets it. Nothing registered: nothing happens.
  static void OnRequestComplete(int status);

  /// The frame loop's hand-off and the completion waiting for the answer.
  static inline eng::MainThreadQueue* _context = nullptr;
  static inline std::function<void(int)> _onComplete;
};

}  // namespace game
