/*
 * Keeps a lock of ten lamps that are pressed in order, each counting once. ButtonProc lights a
 * lamp and writes its number into the next slot of m_InputAngo; ClearColor darkens the lamps and
 * empties the slots. SetUp calls ClearColor too, because the slots must exist before the first
 * press.
 */
#include <algorithm>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "game/gimmicks/PressLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeJunbanOshi10::StaticType() {
  using S = UnitShikakeJunbanOshi10;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeJunbanOshi10",
      {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4),
       ENG_MSG(S, OnButton5), ENG_MSG(S, OnButton6), ENG_MSG(S, OnButton7), ENG_MSG(S, OnButton8),
       ENG_MSG(S, OnButton9), ENG_MSG(S, OnButton10)},
      {ENG_FIELD(S, m_ButtonPass), ENG_FIELD(S, m_OffColor), ENG_FIELD(S, m_OnColor), ENG_FIELD(S, m_Kaito)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeJunbanOshi10::PieceSettings() const {
  return {{"m_ButtonPass", m_ButtonPass}};
}

void UnitShikakeJunbanOshi10::SetUp() {
  for (const eng::ObjectRef& lamp : FindAllSettingPieces())
    renderers_.push_back(lamp ? lamp->GetComponent<eng::MeshRenderer>() : nullptr);
  // Exactly ten entries make each button index valid, even when content gives fewer paths.
  renderers_.resize(10, nullptr);
  ClearColor();
}

// Lamps are numbered from 1, which leaves 0 to mark an unused slot.
bool UnitShikakeJunbanOshi10::CheckInputAngo(int lamp) const {
  return std::find(m_InputAngo.begin(), m_InputAngo.end(), lamp) != m_InputAngo.end();
}

void UnitShikakeJunbanOshi10::ButtonProc(int b) {
  // A lamp already entered is ignored without a sound: buttons 2, 6, 2 leave {3, 7, 0, ...}.
  if (b < 0 || b >= 10 || CheckInputAngo(b + 1)) return;
  PlaySound("PlayButtonTapSound");
  if (eng::MeshRenderer* r = renderers_[static_cast<std::size_t>(b)]) r->material().SetColor("_Color", m_OnColor.ToColor());
  m_InputAngo[static_cast<std::size_t>(m_InputAngoIndex)] = b + 1;
  // The index stops at 9. After the tenth press all ten lamps are in the list, so no later press
  // gets this far until ClearColor runs.
  if (m_InputAngoIndex < 9) ++m_InputAngoIndex;
}

void UnitShikakeJunbanOshi10::ClearColor() {
  for (eng::MeshRenderer* r : renderers_)
    if (r) r->material().SetColor("_Color", m_OffColor.ToColor());
  m_InputAngo.assign(10, 0);
  m_InputAngoIndex = 0;
}

}  // namespace game
