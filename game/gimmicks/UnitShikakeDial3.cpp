/*
 * Tells the engine which messages turn the three dials and which settings hold their paths, step
 * angles, axis and answer.
 */
#include "engine/Fields.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeDial3::StaticType() {
  using S = UnitShikakeDial3;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeDial3", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3)},
      {ENG_FIELD(S, m_Dial1Pass), ENG_FIELD(S, m_Dial2Pass), ENG_FIELD(S, m_Dial3Pass), ENG_FIELD(S, m_KaitenKakudo), ENG_FIELD(S, Type), ENG_FIELD(S, m_Ango)});
  return t;
}

}  // namespace game
