/*
 * Binds six tap messages, six button paths and the push settings of this press lock to their
 * content names; guide colours are not among them.
 */
#include "engine/Fields.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeButtonOshi6::StaticType() {
  using S = UnitShikakeButtonOshi6;
  // Content writes the answer as "m_Ango", though it lands in m_Kaito.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeButtonOshi6", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5), ENG_MSG(S, OnButton6)},
      {ENG_FIELD(S, m_Button1Pass), ENG_FIELD(S, m_Button2Pass), ENG_FIELD(S, m_Button3Pass), ENG_FIELD(S, m_Button4Pass), ENG_FIELD(S, m_Button5Pass), ENG_FIELD(S, m_Button6Pass), eng::Field<&S::m_Kaito>("m_Ango"), ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue)});
  return t;
}

}  // namespace game
