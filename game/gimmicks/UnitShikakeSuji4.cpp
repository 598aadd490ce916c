/*
 * Registers the four-digit wheel lock, with the item removal fields m_OnDeleteItem and
 * m_DeleteItemNo beside the answer; ShikakeWheels does the rest.
 */
#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeSuji4::StaticType() {
  using S = UnitShikakeSuji4;
  static const eng::TypeInfo t =
      eng::MakeType<S>("UnitShikakeSuji4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)}, {ENG_FIELD(S, m_Ango), ENG_FIELD(S, m_OnDeleteItem), ENG_FIELD(S, m_DeleteItemNo)});
  return t;
}

}  // namespace game
