/*
 * A wheel lock with three button messages, whose answer digits are read from the static
 * riddleSuji3 when ShikakeWheels::SetUp calls PrepareAnswer.
 */
#include "engine/Fields.h"
#include "game/core/ApplicationController.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& ShikakeSujiSL::StaticType() {
  using S = ShikakeSujiSL;
  static const eng::TypeInfo t =
      eng::MakeType<S>("ShikakeSujiSL", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3)}, {});
  return t;
}

void ShikakeSujiSL::PrepareAnswer() { DigitsFrom("riddleSuji3", ApplicationController::riddleSuji3); }

}  // namespace game
