/*
 * Each button steps its table entry through a colour list and tints its own mesh to match. SetUp
 * collects one renderer per piece and paints the stored state, ButtonProc advances and repaints,
 * and CheckAnswer compares the table with m_Kaito.
 */
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "game/gimmicks/ColourLocks.h"

namespace game {

std::vector<UnitShikake::PieceSetting> ShikakeIroAwaseButtons::PieceSettings() const {
  const std::string* paths[] = {&m_Button1Pass, &m_Button2Pass, &m_Button3Pass,
                                &m_Button4Pass, &m_Button5Pass, &m_Button6Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < buttons_ && n < 6; ++n) out.push_back({"m_Button" + std::to_string(n + 1) + "Pass", {*paths[n]}});
  return out;
}

void ShikakeIroAwaseButtons::SetUp() {
  // Missing pieces are kept as null, so that the index in renderers_ stays the button number.
  for (const eng::ObjectRef& b : FindAllSettingPieces())
    renderers_.push_back(b ? b->GetComponent<eng::MeshRenderer>() : nullptr);
  for (int n = 0; n < buttons_; ++n) Paint(n);
}

void ShikakeIroAwaseButtons::ButtonProc(int n) {
  if (n < 0 || n >= buttons_) return;
  PlaySound("PlayButtonTapSound");
  const auto* list = Colours();
  const int length = list ? static_cast<int>(list->size()) : 0;
  int& v = Table(table_)[static_cast<std::size_t>(n)];
  // With four colours, 3 wraps to 0; without a list the length is 0, so an entry of 0 stays 0.
  v = v + 1 >= length ? 0 : v + 1;
  Paint(n);
}

void ShikakeIroAwaseButtons::Paint(int n) {
  const auto* list = Colours();
  eng::MeshRenderer* r = renderers_[static_cast<std::size_t>(n)];
  const int v = Table(table_)[static_cast<std::size_t>(n)];
  // An entry outside the list leaves the material as it was.
  if (!r || !list || v < 0 || v >= static_cast<int>(list->size())) return;
  r->material().SetColor("_Color", (*list)[static_cast<std::size_t>(v)]);
}

bool ShikakeIroAwaseButtons::CheckAnswer() const {
  const auto table = Table(table_);
  for (std::size_t k = 0; k < static_cast<std::size_t>(buttons_); ++k)
    if (k >= m_Kaito.size() || table[k] != m_Kaito[k]) return false;
  return true;
}

}  // namespace game
