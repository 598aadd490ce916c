/*
 * Enters the four-piece sorting lock in the engine's type table, with a path for each piece, the
 * answer and the distance a picked-up piece moves.
 */
#include "engine/Fields.h"
#include "game/gimmicks/MoveLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeNarabikae4::StaticType() {
  using S = UnitShikakeNarabikae4;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeNarabikae4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_NarabikaeObj1Pass), ENG_FIELD(S, m_NarabikaeObj2Pass), ENG_FIELD(S, m_NarabikaeObj3Pass), ENG_FIELD(S, m_NarabikaeObj4Pass), ENG_FIELD(S, m_Kaito), ENG_FIELD(S, m_PickUpMoveValue)});
  return t;
}

}  // namespace game
