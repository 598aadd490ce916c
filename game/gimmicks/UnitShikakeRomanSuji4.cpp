#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeRomanSuji4::StaticType() {
  using S = UnitShikakeRomanSuji4;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeRomanSuji4",
      {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_Ango), ENG_FIELD(S, m_RomanSujiSprite)});
  return t;
}

// Content counts numerals from one; the wheels count pictures from zero.
void UnitShikakeRomanSuji4::PrepareAnswer() {
  for (std::size_t k = 0; k < m_CheckAngo.size() && k < m_Ango.size(); ++k) m_CheckAngo[k] = m_Ango[k] - 1;
}

}  // namespace game
