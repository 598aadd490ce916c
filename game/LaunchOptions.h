#pragma once

#include <optional>

namespace game {

/// What the command line may override of the scene settings, read by the
/// components that own those settings when they are created.
struct LaunchOptions {
  /// Replaces ApplicationController's m_OnDebug when set.
  std::optional<bool> debug;
};

/// The options of this process (set by the app before the game boots).
LaunchOptions& launchOptions();

}  // namespace game
