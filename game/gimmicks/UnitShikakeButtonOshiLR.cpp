/*
 * Exposes a press lock with a left and a right button to the engine through messages and settings
 * named by side.
 */
#include "engine/Fields.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeButtonOshiLR::StaticType() {
  using S = UnitShikakeButtonOshiLR;
  // Left maps to the first button's path and right to the second's; the answer key is "m_Ango".
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeButtonOshiLR", {ENG_MSG(S, OnLeftButton), ENG_MSG(S, OnRightButton)},
      {eng::Field<&S::m_Button1Pass>("m_LeftButtonPass"), eng::Field<&S::m_Button2Pass>("m_RightButtonPass"), eng::Field<&S::m_Kaito>("m_Ango"), ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue), ENG_FIELD(S, m_GuideColorOn), ENG_FIELD(S, m_GuideColorOff)});
  return t;
}

}  // namespace game
