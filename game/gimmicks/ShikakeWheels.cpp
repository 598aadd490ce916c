/*
 * Counting wheels whose table entries are shown as digits or as pictures, depending on look_.
 * SetUp clears the answer, lets the derived lock fill it through PrepareAnswer, then finds and
 * draws each wheel. ButtonProc steps an entry and redraws it, and CheckAnswer compares the table
 * itself, so a missing label or image does not affect the result.
 */
#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

std::string_view ShikakeWheels::DisplayGroupName() const {
  switch (look_) {
    case Look::Digits: return "GrpTextObj";
    case Look::RomanNumerals: return "GrpRomanSuji";
    case Look::Shapes: return "GrpZukei";
  }
  return {};
}

void ShikakeWheels::SetUp() {
  // This has to come before PrepareAnswer, which writes into these slots by index. A slot left at
  // -1 matches no wheel value from 0 up, so an incomplete answer keeps the lock shut.
  m_CheckAngo.assign(static_cast<std::size_t>(wheels_), -1);
  PrepareAnswer();
  const std::string group(DisplayGroupName());
  for (int k = 0; k < wheels_; ++k) {
    const std::string n = std::to_string(k + 1);
    eng::Object* child = FindOwnChild(look_ == Look::Digits ? group + "/Text" + n : group + "/Image" + n);
    // Both lists get an entry for each wheel, null where there is none, so that k indexes either.
    labels_.push_back(child ? child->GetComponent<eng::Text>() : nullptr);
    images_.push_back(child ? child->GetComponent<eng::Image>() : nullptr);
    Redraw(k);
  }
}

int ShikakeWheels::CountUpButtonNo(int v) const {
  int values = 10;
  if (look_ == Look::RomanNumerals) values = 12;
  if (look_ == Look::Shapes) values = Pictures() ? static_cast<int>(Pictures()->size()) : 0;
  // The last value wraps to 0: 9 for digits, 11 for Roman numerals. With no pictures, values is 0
  // and the result is 0 for any entry from 0 up.
  return v + 1 > values - 1 ? 0 : v + 1;
}

void ShikakeWheels::ButtonProc(int k) {
  if (k < 0 || k >= wheels_) return;
  PlaySound("PlayButtonTapSound");
  auto table = Table(table_);
  table[static_cast<std::size_t>(k)] = CountUpButtonNo(table[static_cast<std::size_t>(k)]);
  Redraw(k);
}

void ShikakeWheels::Redraw(int k) {
  const int v = Table(table_)[static_cast<std::size_t>(k)];
  if (eng::Text* t = labels_[static_cast<std::size_t>(k)]; t && look_ == Look::Digits) t->m_Text = std::to_string(v);
  eng::Image* img = images_[static_cast<std::size_t>(k)];
  const auto* pics = Pictures();
  // An entry without a picture leaves the previous sprite showing.
  if (img && pics && v >= 0 && v < static_cast<int>(pics->size())) img->m_Sprite = (*pics)[static_cast<std::size_t>(v)];
}

bool ShikakeWheels::CheckAnswer() const {
  auto table = Table(table_);
  for (int k = 0; k < wheels_; ++k)
    if (table[static_cast<std::size_t>(k)] != m_CheckAngo[static_cast<std::size_t>(k)]) return false;
  return true;
}

void ShikakeWheels::DigitsFrom(std::string_view key, std::string_view answer) {
  if (answer.size() != static_cast<std::size_t>(wheels_))
    eng::log::Warn("{} ({}): {} = \"{}\" should hold {} digits", object().Path(), type().name, key, answer, wheels_);
  // "407" on three wheels gives 4, 0, 7. Surplus characters are ignored, and a character that is
  // no digit leaves its slot at -1.
  for (int k = 0; k < wheels_ && k < static_cast<int>(answer.size()); ++k) {
    const char c = answer[static_cast<std::size_t>(k)];
    if (c >= '0' && c <= '9') {
      m_CheckAngo[static_cast<std::size_t>(k)] = c - '0';
    } else {
      eng::log::Warn("{} ({}): {} = \"{}\": '{}' is no digit", object().Path(), type().name, key, answer, c);
    }
  }
}

void UnitShikakeZukeiBase::PrepareAnswer() {
  for (std::size_t k = 0; k < m_CheckAngo.size() && k < m_Ango.size(); ++k) m_CheckAngo[k] = m_Ango[k];
}

}  // namespace game
