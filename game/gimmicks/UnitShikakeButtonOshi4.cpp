/*
 * Lists what the engine may call and set on the four-button press lock, built once on the first
 * call.
 */
#include "engine/Fields.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeButtonOshi4::StaticType() {
  using S = UnitShikakeButtonOshi4;
  // Registering m_OnDeleteItem and m_DeleteItemNo lets content ask the shared opening sequence to
  // remove an item.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeButtonOshi4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_Button1Pass), ENG_FIELD(S, m_Button2Pass), ENG_FIELD(S, m_Button3Pass), ENG_FIELD(S, m_Button4Pass), eng::Field<&S::m_Kaito>("m_Kaito"), ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue), ENG_FIELD(S, m_GuideColorOn), ENG_FIELD(S, m_GuideColorOff), ENG_FIELD(S, m_OnDeleteItem), ENG_FIELD(S, m_DeleteItemNo)});
  return t;
}

}  // namespace game
