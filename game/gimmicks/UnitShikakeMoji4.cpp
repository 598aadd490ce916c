/*
 * Registers the four-wheel letter lock: a down and an up message for each wheel, and the answer
 * under "m_Ango".
 */
#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeMoji4::StaticType() {
  using S = UnitShikakeMoji4;
  static const eng::TypeInfo t = eng::MakeType<S>("UnitShikakeMoji4", {ENG_MSG(S, OnDownButton1), ENG_MSG(S, OnUpButton1), ENG_MSG(S, OnDownButton2), ENG_MSG(S, OnUpButton2), ENG_MSG(S, OnDownButton3), ENG_MSG(S, OnUpButton3), ENG_MSG(S, OnDownButton4), ENG_MSG(S, OnUpButton4)}, {ENG_FIELD(S, m_Ango)});
  return t;
}

}  // namespace game
