#include "game/core/GoogleUmpController.h"

#include <utility>

#include "engine/Fields.h"

namespace game {

const eng::TypeInfo& GoogleUmpController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<GoogleUmpController>("GoogleUmpController");
  return t;
}

void GoogleUmpController::UpdateConsentInformation(ConsentCallback done) {
  if (!done) return;
  // A real service answers asynchronously; answering after the request has returned
  // keeps the callers honest about that.
  Invoke(0, [done = std::move(done)] { done(false, false); });
}

}  // namespace game
