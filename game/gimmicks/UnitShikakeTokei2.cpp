/*
 * Registers the two-button clock hand lock. The paths held in m_Dial1Pass and m_Dial2Pass are
 * registered as m_Hari1Pass and m_Hari2Pass, so settings must use those names.
 */
#include "engine/Fields.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeTokei2::StaticType() {
  using S = UnitShikakeTokei2;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeTokei2", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2)},
      {eng::Field<&S::m_Dial1Pass>("m_Hari1Pass"), eng::Field<&S::m_Dial2Pass>("m_Hari2Pass"), ENG_FIELD(S, m_KaitenKakudo), ENG_FIELD(S, Type), ENG_FIELD(S, m_Ango)});
  return t;
}

}  // namespace game
