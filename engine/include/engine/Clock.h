#pragma once

#include <cstdint>

namespace eng {

/// Frame timing. Advanced by World::Step; headless runs use fixed 1/60 s frames.
struct Clock {
  /// Seconds the current frame advanced the game by (0 while game time stands still).
  float deltaTime = 0;
  /// Seconds of game time since start-up (sum of deltaTime).
  double time = 0;
  /// Seconds the frames advanced, counting those where game time stood still: the
  /// clock of what runs over a paused game (a full-screen ad and its countdown).
  double unscaledTime = 0;
  /// Seconds of real time since start-up (equals `unscaledTime` in headless runs).
  double realtimeSinceStartup = 0;
  /// Frames stepped so far.
  std::int64_t frameCount = 0;
  /// Step of FixedUpdate, seconds.
  static constexpr float kFixedStep = 0.02f;
};

}  // namespace eng
