/*
 * Runs a lock of 18 push buttons that each flip between an off and an on string and show it by
 * colour. The entry is held in m_AngoTBL, a member of this object, and SetUp resets it to all off.
 * A press flips one string and repaints its button, and the check joins the strings in button
 * order.
 */
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "game/gimmicks/PressLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeSwitchOshi18::StaticType() {
  using S = UnitShikakeSwitchOshi18;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeSwitchOshi18",
      {ENG_MSG(S, OnButton1),  ENG_MSG(S, OnButton2),  ENG_MSG(S, OnButton3),  ENG_MSG(S, OnButton4),
       ENG_MSG(S, OnButton5),  ENG_MSG(S, OnButton6),  ENG_MSG(S, OnButton7),  ENG_MSG(S, OnButton8),
       ENG_MSG(S, OnButton9),  ENG_MSG(S, OnButton10), ENG_MSG(S, OnButton11), ENG_MSG(S, OnButton12),
       ENG_MSG(S, OnButton13), ENG_MSG(S, OnButton14), ENG_MSG(S, OnButton15), ENG_MSG(S, OnButton16),
       ENG_MSG(S, OnButton17), ENG_MSG(S, OnButton18)},
      {ENG_FIELD(S, m_ButtonPass), ENG_FIELD(S, m_ButtonOffColor), ENG_FIELD(S, m_ButtonOnColor), ENG_FIELD(S, m_Kaito),
       ENG_FIELD(S, OsuHoko), ENG_FIELD(S, m_MoveValue)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeSwitchOshi18::PieceSettings() const {
  return {{"m_ButtonPass", m_ButtonPass}};
}

void UnitShikakeSwitchOshi18::SetUp() {
  buttons_ = FindAllSettingPieces();
  // Exactly 18 entries, so ButtonProc and Paint can index by button number; places without an
  // object are passed over by Paint.
  buttons_.resize(18);
  // This comes after the buttons are stored, because clearing also paints them.
  ClearAngo();
}

void UnitShikakeSwitchOshi18::ButtonProc(int b) {
  if (b < 0 || b >= 18) return;
  // The switch flips at the bottom of the press, before the button comes back.
  Push(buttons_[static_cast<std::size_t>(b)].get(), OsuHoko, Hoko::left, m_MoveValue,
       [this, b] {
         std::string& s = m_AngoTBL[static_cast<std::size_t>(b)];
         // A new string moved in: assigning the literal in place draws a false overlap
         // warning from gcc 12 at -O2.
         s = std::string(s == CONST_BUTTON_OFF ? CONST_BUTTON_ON : CONST_BUTTON_OFF);
         // Paint reads the colour from the string, so it has to follow the flip.
         Paint(b);
       },
       nullptr);
}

void UnitShikakeSwitchOshi18::Paint(int b) {
  eng::Object* button = buttons_[static_cast<std::size_t>(b)].get();
  auto* r = button ? button->GetComponent<eng::MeshRenderer>() : nullptr;
  if (!r) return;
  const bool on = m_AngoTBL[static_cast<std::size_t>(b)] == CONST_BUTTON_ON;
  r->material().SetColor("_Color", (on ? m_ButtonOnColor : m_ButtonOffColor).ToColor());
}

void UnitShikakeSwitchOshi18::ClearAngo() {
  m_AngoTBL.assign(18, CONST_BUTTON_OFF);
  for (int b = 0; b < 18; ++b) Paint(b);
}

bool UnitShikakeSwitchOshi18::CheckAnswer() const {
  std::string joined;
  // The joined text must equal m_Kaito in full, so m_Kaito needs the off or on string of every
  // button, first to last, with nothing between them.
  for (const std::string& s : m_AngoTBL) joined += s;
  return joined == m_Kaito;
}

}  // namespace game
