/*
 * Connects the five-dial lock's messages and settings to the names that content uses.
 */
#include "engine/Fields.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeDial5::StaticType() {
  using S = UnitShikakeDial5;
  // Here the answer member is m_Ango but its content key is "m_Kaito", the reverse of some press
  // locks.
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeDial5", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5)},
      {ENG_FIELD(S, m_Dial1Pass), ENG_FIELD(S, m_Dial2Pass), ENG_FIELD(S, m_Dial3Pass), ENG_FIELD(S, m_Dial4Pass), ENG_FIELD(S, m_Dial5Pass), ENG_FIELD(S, m_KaitenKakudo), ENG_FIELD(S, Type), eng::Field<&S::m_Ango>("m_Kaito")});
  return t;
}

}  // namespace game
