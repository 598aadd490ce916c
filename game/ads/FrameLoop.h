#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace game {

/// A callable for another thread (the ad network's, the consent service's, a
/// download's) that hands `fn` to the frame loop: it runs at the start of the next
/// frame, and only if `owner`'s object still exists then. Make it on the frame loop.
/// Its arguments are copied across; `fn` must be copyable.
template <typename F>
auto OnFrameLoopWith(eng::Component& owner, F fn) {
  eng::MainThreadQueue* queue = &owner.world().mainThread();
  // The reference is only looked at on the frame loop, where objects die.
  eng::ObjectRef self(&owner.object());
  return [queue, self, fn = std::move(fn)](auto... args) {
    queue->Post([self, fn, ... a = std::move(args)]() mutable {
      if (self) fn(std::move(a)...);
    });
  };
}

/// OnFrameLoopWith for a callback without arguments.
std::function<void()> OnFrameLoop(eng::Component& owner, std::function<void()> fn);

}  // namespace game
