/*
 * Describes the two-button press lock to the engine: its tap messages, its answer and its guide
 * colours, without piece paths or push settings of its own.
 */
#include "engine/Fields.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeButtonOshi2UI::StaticType() {
  using S = UnitShikakeButtonOshi2UI;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeButtonOshi2UI", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2)},
      {eng::Field<&S::m_Kaito>("m_Kaito"), ENG_FIELD(S, m_GuideColorOn), ENG_FIELD(S, m_GuideColorOff)});
  return t;
}

}  // namespace game
