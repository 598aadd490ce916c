#include "game/ui/ButtonFeel.h"

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

void PunchThen(eng::Component& owner, eng::Object* image, float /*amount*/, std::function<void()> then,
               float seconds) {
  // Until the tween engine lands the picture does not bounce; the timing is kept.
  (void)image;
  owner.Invoke(seconds, std::move(then));
}

}  // namespace game
