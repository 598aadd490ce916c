/*
 * Registers the six-digit wheel lock, using all six button handlers that ShikakeWheels offers,
 * with the answer m_Ango as its one field.
 */
#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeSuji6::StaticType() {
  using S = UnitShikakeSuji6;
  static const eng::TypeInfo t =
      eng::MakeType<S>("UnitShikakeSuji6", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5), ENG_MSG(S, OnButton6)}, {ENG_FIELD(S, m_Ango)});
  return t;
}

}  // namespace game
