/*
 * Records the order in which buttons are pressed as a list of button numbers and lights one guide
 * mark per recorded press. Numbers start at 1, because 0 means an empty slot. ButtonProc either
 * records at once or lets UnitShikake::Push move the piece first, and SetAngo then stores the
 * value and refreshes the guide.
 */
#include <algorithm>

#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/gimmicks/PressLocks.h"

namespace game {

std::vector<UnitShikake::PieceSetting> ShikakePressOrder::PieceSettings() const {
  // Without push movement the lock needs no pieces, so none are looked up or listed.
  if (!shape_.push) return {};
  if (shape_.listFromVector) return {{"m_ButtonPass", m_ButtonPass}};
  const std::string* paths[] = {&m_Button1Pass, &m_Button2Pass, &m_Button3Pass,
                                &m_Button4Pass, &m_Button5Pass, &m_Button6Pass};
  std::vector<PieceSetting> out;
  for (int b = 0; b < shape_.buttons && b < 6; ++b)
    out.push_back({"m_Button" + std::to_string(b + 1) + "Pass", {*paths[b]}});
  return out;
}

void ShikakePressOrder::SetUp() {
  // A positive fixedInput sets how many presses are held; otherwise the answer's length does.
  const std::size_t inputs = shape_.fixedInput > 0 ? static_cast<std::size_t>(shape_.fixedInput) : m_Kaito.size();
  m_InputAngoTBL.assign(inputs, 0);
  buttons_ = FindAllSettingPieces();
  if (shape_.guide)
    for (std::size_t k = 0; k < inputs; ++k) marks_.push_back(FindOwnChild("GuideObj/checkImage" + std::to_string(k + 1)));
  ClearAngo();
}

void ShikakePressOrder::ButtonProc(int b) {
  if (b < 0 || b >= shape_.buttons) return;
  const int value = b + 1;
  if (!shape_.push) {
    PlaySound("PlayPanelButtonSound");
    SetAngo(value);
    return;
  }
  eng::Object* piece = static_cast<std::size_t>(b) < buttons_.size() ? buttons_[static_cast<std::size_t>(b)].get() : nullptr;
  // The press is recorded when the piece is back in place. Push ignores a tap during the movement,
  // so that tap is not recorded either.
  Push(piece, OsuHoko, shape_.lastDir, m_MoveValue, nullptr, [this, value] { SetAngo(value); });
}

void ShikakePressOrder::SetAngo(int value) {
  if (m_InputAngoTBL.empty()) return;
  // With lastSix the list slides: {1, 2, 3} and a press of 4 gives {2, 3, 4}. Otherwise the first
  // free slot is filled, so {1, 2, 0} and 3 gives {1, 2, 3}, and a further press of 1 gives {1, 0,
  // 0}.
  if (shape_.lastSix) {
    std::rotate(m_InputAngoTBL.begin(), m_InputAngoTBL.begin() + 1, m_InputAngoTBL.end());
    m_InputAngoTBL.back() = value;
  } else {
    auto free = std::find(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0);
    if (free == m_InputAngoTBL.end()) {
      // A full list means the player starts over: this press is the first of a new try.
      ClearAngo();
      free = m_InputAngoTBL.begin();
    }
    *free = value;
  }
  RefreshGuide();
}

void ShikakePressOrder::ClearAngo() {
  std::fill(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0);
  RefreshGuide();
}

void ShikakePressOrder::RefreshGuide() {
  for (std::size_t k = 0; k < marks_.size(); ++k) {
    eng::Object* mark = marks_[k];
    if (!mark) continue;
    const bool on = k < m_InputAngoTBL.size() && m_InputAngoTBL[k] != 0;
    if (auto* img = mark->GetComponent<eng::Image>()) img->m_Color = (on ? m_GuideColorOn : m_GuideColorOff).ToColor();
    const float s = on ? 1.f : 0.6f;
    mark->SetLocalScale({s, s, s});
  }
}

void UnitShikakeButtonOshi2UI::OnOpening() {
  // Find is called directly rather than through FindOwnChild, so an absent guide is passed over
  // without a warning.
  if (eng::Object* guide = object().Find("GuideObj")) guide->SetActive(false);
}

}  // namespace game
