/*
 * Adapts the variadic hand-off to callbacks that take no arguments.
 */
#include "game/ads/FrameLoop.h"

namespace game {

std::function<void()> OnFrameLoop(eng::Component& owner, std::function<void()> fn) {
  return OnFrameLoopWith(owner, [fn = std::move(fn)] { fn(); });
}

}  // namespace game
