/*
 * Publishes the four-dial lock's messages and settings to the engine.
 */
#include "engine/Fields.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeDial4::StaticType() {
  using S = UnitShikakeDial4;
  // With m_Tag registered, content can have the dial paths looked up below an object other than
  // the one tagged "RoomController".
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeDial4", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_Dial1Pass), ENG_FIELD(S, m_Dial2Pass), ENG_FIELD(S, m_Dial3Pass), ENG_FIELD(S, m_Dial4Pass), ENG_FIELD(S, m_KaitenKakudo), ENG_FIELD(S, Type), ENG_FIELD(S, m_Ango), ENG_FIELD(S, m_Tag)});
  return t;
}

}  // namespace game
