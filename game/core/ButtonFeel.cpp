#include "game/core/ButtonFeel.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace game {

void PunchThen(eng::Component& owner, eng::Object* image, float amount, std::function<void()> then,
               float seconds) {
  if (!image || image->destroyed()) {
    owner.Invoke(seconds, std::move(then));
    return;
  }
  // The callback must not outlive the button: the tween is owned by it, so a board
  // destroyed mid-punch drops the action with it.
  eng::tween::PunchScale(image, eng::Vec3(amount), seconds, /*vibrato=*/1, /*elasticity=*/0)
      .SetOwner(&owner)
      .OnComplete(std::move(then));
}

}  // namespace game
