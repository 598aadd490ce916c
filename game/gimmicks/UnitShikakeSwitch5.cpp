/*
 * Runs a lock of five levers, each stepping through the states kept in the shikakeSwitch5Pass
 * table. SetUp works out one rotation per state, and a tap advances the state and turns the lever
 * to match. One flag, m_OnButton, blocks taps on all five levers until the running turn ends.
 */
#include <algorithm>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/gimmicks/ShikakeFieldNames.h"
#include "game/gimmicks/StateLockRules.h"
#include "game/gimmicks/StateLocks.h"

namespace game {

using statelock::Matches;
using statelock::NextOfFour;

const eng::TypeInfo& UnitShikakeSwitch5::StaticType() {
  using S = UnitShikakeSwitch5;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeSwitch5",
      {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5)},
      {ENG_FIELD(S, m_SwitchButton1Pass), ENG_FIELD(S, m_SwitchButton2Pass), ENG_FIELD(S, m_SwitchButton3Pass),
       ENG_FIELD(S, m_SwitchButton4Pass), ENG_FIELD(S, m_SwitchButton5Pass), ENG_FIELD(S, Type), ENG_FIELD(S, m_Ango)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeSwitch5::PieceSettings() const {
  const std::string* paths[] = {&m_SwitchButton1Pass, &m_SwitchButton2Pass, &m_SwitchButton3Pass,
                                &m_SwitchButton4Pass, &m_SwitchButton5Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < 5; ++n) out.push_back({"m_SwitchButton" + std::to_string(n + 1) + "Pass", {*paths[n]}});
  return out;
}

void UnitShikakeSwitch5::SetUp() {
  obj_ = FindAllSettingPieces();
  // Type is used as the index of the axis the levers turn on.
  const int a = static_cast<int>(Type);
  // Clearing first leaves the other two axes, and the states other than up and down, without a
  // tilt.
  m_ButtonRotate = {};
  m_ButtonRotate[SWITCH_UP][a] = -35;
  m_ButtonRotate[SWITCH_DOWN][a] = 35;
}

void UnitShikakeSwitch5::ButtonProc(int n) {
  if (m_OnButton || n < 0 || n >= 5) return;
  m_OnButton = true;
  PlaySound("PlayButtonTapSound");
  int& state = Table(ShikakeTable::shikakeSwitch5Pass)[static_cast<std::size_t>(n)];
  state = NextOfFour(state);
  eng::Object* lever = obj_[static_cast<std::size_t>(n)].get();
  // With no lever there is no tween to clear the flag, so it is cleared here; otherwise the lock
  // would take no more taps. The state has already advanced.
  if (!lever) {
    m_OnButton = false;
    return;
  }
  eng::tween::Rotate(lever, m_ButtonRotate[static_cast<std::size_t>(state)], 0.1f, eng::RotateMode::Fast)
      .SetOwner(this)
      .OnComplete([this] { m_OnButton = false; });
}

bool UnitShikakeSwitch5::CheckAnswer() const { return Matches(Table(ShikakeTable::shikakeSwitch5Pass), m_Ango, 5); }

}  // namespace game
