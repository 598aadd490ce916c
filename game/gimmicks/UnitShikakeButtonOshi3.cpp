/*
 * Gives the engine the three-button press lock's table of tap messages and settings, with one
 * piece path for each button.
 */
#include "engine/Fields.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeButtonOshi3::StaticType() {
  using S = UnitShikakeButtonOshi3;
  // The answer member m_Kaito is read under the content key "m_Ango" in this kind.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeButtonOshi3", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3)},
      {ENG_FIELD(S, m_Button1Pass), ENG_FIELD(S, m_Button2Pass), ENG_FIELD(S, m_Button3Pass), eng::Field<&S::m_Kaito>("m_Ango"), ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue), ENG_FIELD(S, m_GuideColorOn), ENG_FIELD(S, m_GuideColorOff)});
  return t;
}

}  // namespace game
