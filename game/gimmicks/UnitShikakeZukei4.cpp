/*
 * Registers the four-wheel shape lock with its answer and its pictures, whose number sets the
 * values per wheel.
 */
#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeZukei4::StaticType() {
  using S = UnitShikakeZukei4;
  static const eng::TypeInfo t =
      eng::MakeType<S>("UnitShikakeZukei4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)}, {ENG_FIELD(S, m_Ango), ENG_FIELD(S, m_ZukeiSprite)});
  return t;
}

}  // namespace game
