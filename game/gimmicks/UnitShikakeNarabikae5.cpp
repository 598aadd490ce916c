/*
 * Supplies the engine with the five-piece sorting lock's description: one tap message and one path
 * per piece, plus the answer and the pick-up distance.
 */
#include "engine/Fields.h"
#include "game/gimmicks/MoveLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeNarabikae5::StaticType() {
  using S = UnitShikakeNarabikae5;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeNarabikae5", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5)},
      {ENG_FIELD(S, m_NarabikaeObj1Pass), ENG_FIELD(S, m_NarabikaeObj2Pass), ENG_FIELD(S, m_NarabikaeObj3Pass), ENG_FIELD(S, m_NarabikaeObj4Pass), ENG_FIELD(S, m_NarabikaeObj5Pass), ENG_FIELD(S, m_Kaito), ENG_FIELD(S, m_PickUpMoveValue)});
  return t;
}

}  // namespace game
