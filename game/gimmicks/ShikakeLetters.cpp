/*
 * Letter wheels that step both ways, with each table entry 0 to 25 picking a letter from
 * m_CharTBL. SetUp splits the answer into single letters and fills the labels, and Step changes an
 * entry and then redraws it. Since the labels decide the answer, a table change without Redraw
 * would not count.
 */
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const std::array<std::string, 26> ShikakeLetters::m_CharTBL = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                               "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                               "S", "T", "U", "V", "W", "X", "Y", "Z"};

void ShikakeLetters::SetUp() {
  const std::string& answer = Answer();
  if (answer.size() != static_cast<std::size_t>(wheels_))
    eng::log::Warn("{} ({}): the answer \"{}\" should hold {} letters", object().Path(), type().name, answer, wheels_);
  m_CheckAngo.assign(static_cast<std::size_t>(wheels_), std::string());
  // Slots past a short answer stay empty and surplus letters are dropped: "CATS" on three wheels
  // gives C, A, T.
  for (std::size_t k = 0; k < m_CheckAngo.size() && k < answer.size(); ++k) m_CheckAngo[k] = answer.substr(k, 1);
  for (int k = 0; k < wheels_; ++k) {
    eng::Object* child = FindOwnChild("GrpTextObj/Text" + std::to_string(k + 1));
    labels_.push_back(child ? child->GetComponent<eng::Text>() : nullptr);
    Redraw(k);
  }
}

void ShikakeLetters::DropUpText(int k) { Step(k, +1); }
void ShikakeLetters::DropDownText(int k) { Step(k, -1); }

void ShikakeLetters::Step(int k, int delta) {
  if (k < 0 || k >= wheels_) return;
  PlayShikakeButtonSound();
  int& v = Table(table_)[static_cast<std::size_t>(k)];
  v += delta;
  // Wraps at both ends: up from Z (25) gives A (0), down from A gives Z.
  if (v > 25) v = 0;
  if (v < 0) v = 25;
  Redraw(k);
}

void ShikakeLetters::Redraw(int k) {
  const int v = Table(table_)[static_cast<std::size_t>(k)];
  if (eng::Text* t = labels_[static_cast<std::size_t>(k)]; t && v >= 0 && v < 26)
    t->m_Text = m_CharTBL[static_cast<std::size_t>(v)];
}

// What the player reads is what is compared: the labels, not the table.
bool ShikakeLetters::CheckAnswer() const {
  for (std::size_t k = 0; k < labels_.size(); ++k) {
    const eng::Text* t = labels_[k];
    // A wheel without a label can never match, so the lock then stays shut.
    if (!t || t->m_Text != m_CheckAngo[k]) return false;
  }
  return true;
}

}  // namespace game
