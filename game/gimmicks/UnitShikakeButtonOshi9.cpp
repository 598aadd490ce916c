/*
 * Makes the nine-button press lock known to the engine, with a single m_ButtonPass setting in
 * place of one path setting per button.
 */
#include "engine/Fields.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeButtonOshi9::StaticType() {
  using S = UnitShikakeButtonOshi9;
  // Message names count from 0, so the ninth button is OnButton8.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeButtonOshi9", {ENG_MSG(S, OnButton0), ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5), ENG_MSG(S, OnButton6), ENG_MSG(S, OnButton7), ENG_MSG(S, OnButton8)},
      {ENG_FIELD(S, m_ButtonPass), eng::Field<&S::m_Kaito>("m_Kaito"), ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue), ENG_FIELD(S, m_GuideColorOn), ENG_FIELD(S, m_GuideColorOff)});
  return t;
}

}  // namespace game
