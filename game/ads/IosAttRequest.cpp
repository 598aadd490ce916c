#include "game/ads/IosAttRequest.h"

#include <mutex>
#include <utility>

#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/World.h"

namespace game {

namespace {
std::mutex& Guard() {
  static std::mutex m;
  return m;
}
}  // namespace

void IosAttRequest::RequestTrackingAuthorization(eng::World& world, std::function<void(int)> onComplete) {
  if (world.platform && world.platform->isEditor()) {
    if (onComplete) onComplete(0);
    return;
  }
  // A system with the permission would register the completion and ask here:
  //   _context = &world.mainThread(); _onComplete = std::move(onComplete); then the request.
}

void IosAttRequest::OnRequestComplete(int status) {
  std::function<void(int)> done;
  eng::MainThreadQueue* context = nullptr;
  {
    std::lock_guard lock(Guard());
    done = std::move(_onComplete);
    _onComplete = nullptr;
    context = _context;
  }
  if (!done || !context) return;
  context->Post([done, status] { done(status); });
}

}  // namespace game
