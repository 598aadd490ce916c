/*
 * Runs a lock of five toggles that slide sideways between positions worked out in SetUp. A tap
 * advances the toggle's state in the shikakeToggle5Pass table and moves the object to the x of
 * that state. The flag m_OnButton is shared by all five, so one move must end before the next tap
 * counts.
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

const eng::TypeInfo& UnitShikakeToggle5::StaticType() {
  using S = UnitShikakeToggle5;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeToggle5",
      {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5)},
      {ENG_FIELD(S, m_ToggleButton1Pass), ENG_FIELD(S, m_ToggleButton2Pass), ENG_FIELD(S, m_ToggleButton3Pass),
       ENG_FIELD(S, m_ToggleButton4Pass), ENG_FIELD(S, m_ToggleButton5Pass), ENG_FIELD(S, m_CenterPos),
       ENG_FIELD(S, m_MoveValue), ENG_FIELD(S, m_Ango)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeToggle5::PieceSettings() const {
  const std::string* paths[] = {&m_ToggleButton1Pass, &m_ToggleButton2Pass, &m_ToggleButton3Pass,
                                &m_ToggleButton4Pass, &m_ToggleButton5Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < 5; ++n) out.push_back({"m_ToggleButton" + std::to_string(n + 1) + "Pass", {*paths[n]}});
  return out;
}

void UnitShikakeToggle5::SetUp() {
  obj_ = FindAllSettingPieces();
  // Indexed by state, with the centre in it twice so that the toggle passes through the middle
  // between the two sides: centre 1 and move 0.5 give 1, 0.5, 1 and 1.5.
  m_ButtonPos = {m_CenterPos, m_CenterPos - m_MoveValue, m_CenterPos, m_CenterPos + m_MoveValue};
}

void UnitShikakeToggle5::ButtonProc(int n) {
  if (m_OnButton || n < 0 || n >= 5) return;
  m_OnButton = true;
  PlaySound("PlayButtonTapSound");
  int& state = Table(ShikakeTable::shikakeToggle5Pass)[static_cast<std::size_t>(n)];
  state = NextOfFour(state);
  eng::Object* toggle = obj_[static_cast<std::size_t>(n)].get();
  // Without an object no tween will release the flag, so it is released here; the new state stays
  // in the table.
  if (!toggle) {
    m_OnButton = false;
    return;
  }
  // Starting from the present position keeps y and z as they are.
  eng::Vec3 to = toggle->localPosition();
  to.x = m_ButtonPos[static_cast<std::size_t>(state)];
  eng::tween::LocalMove(toggle, to, 0.1f).SetOwner(this).OnComplete([this] { m_OnButton = false; });
}

bool UnitShikakeToggle5::CheckAnswer() const { return Matches(Table(ShikakeTable::shikakeToggle5Pass), m_Ango, 5); }

}  // namespace game
