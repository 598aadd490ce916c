#pragma once

#include <cstdint>

namespace eng {

/// Frame timing. Advanced by World::Step; headless runs use fixed 1/60 s frames.
struct Clock {
  /// Seconds the current frame advanced the game by.
  float deltaTime = 0;
  /// Seconds of game time since start-up (sum of deltaTime).
  double time = 0;
  /// Seconds of real time since start-up (equals `time` in headless runs).
  double realtimeSinceStartup = 0;
  /// Frames stepped so far.
  std::int64_t frameCount = 0;
  /// Step of FixedUpdate, seconds.
  static constexpr float kFixedStep = 0.02f;
};

}  // namespace eng
