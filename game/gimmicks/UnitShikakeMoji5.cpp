/*
 * Hands the engine the five-wheel letter lock's down and up messages, wheel by wheel, with the
 * answer under "m_Kaito".
 */
#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeMoji5::StaticType() {
  using S = UnitShikakeMoji5;
  static const eng::TypeInfo t = eng::MakeType<S>("UnitShikakeMoji5", {ENG_MSG(S, OnDownButton1), ENG_MSG(S, OnUpButton1), ENG_MSG(S, OnDownButton2), ENG_MSG(S, OnUpButton2), ENG_MSG(S, OnDownButton3), ENG_MSG(S, OnUpButton3), ENG_MSG(S, OnDownButton4), ENG_MSG(S, OnUpButton4), ENG_MSG(S, OnDownButton5), ENG_MSG(S, OnUpButton5)}, {ENG_FIELD(S, m_Kaito)});
  return t;
}

}  // namespace game
