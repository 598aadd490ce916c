/*
 * Shows each dial or clock hand as one entry of a shared table and turns the piece from its old
 * angle to its new one. ButtonProc advances the entry and starts the ShikakeTurn, Update steps it
 * until it reports its end, and CheckAnswer compares the table with m_Ango. Starting a turn also
 * sets the static onMoveLock, so an unfinished turn has to release it in OnDestroy.
 */
#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/gimmicks/DialLocks.h"

namespace game {

using AC = ApplicationController;

void ShikakeTurn::Start(eng::Object* piece, ShikakeAxis axis, float from, float to) {
  piece_ = eng::ObjectRef(piece);
  axis_ = axis;
  m_StartKakudo = from;
  m_EndKakudo = to;
  m_Timer = 0;
  m_OnKaiten = true;
  AC::onMoveLock = true;
}

bool ShikakeTurn::Step(float dt) {
  if (!m_OnKaiten) return false;
  // Progress runs at 8 per second, so a turn takes about an eighth of a second.
  m_Timer += dt * 8;
  const float t = std::clamp(m_Timer, 0.f, 1.f);
  // Takes the shorter way round: from 330 to 0 the difference is -330, which becomes +30, and from
  // -315 to 0 it is 315, which becomes -45.
  float diff = std::fmod(m_EndKakudo - m_StartKakudo, 360.f);
  if (diff < 0) diff += 360;
  if (diff > 180) diff -= 360;
  if (eng::Object* p = piece_.get()) {
    eng::Vec3 e{0, 0, 0};
    e[static_cast<int>(axis_)] = m_StartKakudo + t * diff;
    p->SetLocalEulerAngles(e);
  }
  // By now t has been clamped to 1, so the piece already stands exactly on its end angle.
  if (m_Timer > 1) {
    m_OnKaiten = false;
    AC::onMoveLock = false;
    return true;
  }
  return false;
}

ShikakeDials::ShikakeDials(ShikakeTable table, int pieces, bool clock)
    : table_(table), pieces_(pieces), clock_(clock) {
  if (clock) {
    for (int i = 0; i < 12; ++i) m_KaitenKakudo.push_back(30.f * static_cast<float>(i));
  } else {
    for (int i = 0; i < 8; ++i) m_KaitenKakudo.push_back(-45.f * static_cast<float>(i));
  }
  m_Ango.assign(static_cast<std::size_t>(pieces), 0);
}

std::vector<UnitShikake::PieceSetting> ShikakeDials::PieceSettings() const {
  const std::string* paths[] = {&m_Dial1Pass, &m_Dial2Pass, &m_Dial3Pass, &m_Dial4Pass, &m_Dial5Pass};
  std::vector<PieceSetting> out;
  for (int n = 0; n < pieces_ && n < 5; ++n)
    out.push_back({(clock_ ? "m_Hari" : "m_Dial") + std::to_string(n + 1) + "Pass", {*paths[n]}});
  return out;
}

void ShikakeDials::SetUp() { obj_ = FindAllSettingPieces(); }

void ShikakeDials::ButtonProc(int n) {
  if (turn.m_OnKaiten || n < 0 || n >= pieces_ || m_KaitenKakudo.empty()) return;
  PlaySound("PlayButtonTapSound");
  int& entry = Table(table_)[static_cast<std::size_t>(n)];
  const int positions = static_cast<int>(m_KaitenKakudo.size());
  const int i = std::clamp(entry, 0, positions - 1);
  // The entry changes before the piece moves, so CheckAnswer sees the new position at once. A
  // clock hand goes from 11 back to 0, an eight-way dial from 7.
  entry = i + 1 > positions - 1 ? 0 : i + 1;
  m_KaitenIdx = n;
  turn.Start(obj_[static_cast<std::size_t>(n)].get(), Type, m_KaitenKakudo[static_cast<std::size_t>(i)],
             m_KaitenKakudo[static_cast<std::size_t>(entry)]);
  SetTicking(true);
}

void ShikakeDials::Update(float dt) {
  if (turn.Step(dt)) SetTicking(false);
}

void ShikakeDials::OnDestroy() {
  // A screen left mid-turn must not keep the whole game's input locked.
  if (turn.m_OnKaiten) AC::onMoveLock = false;
}

bool ShikakeDials::CheckAnswer() const {
  const auto table = Table(table_);
  for (int k = 0; k < pieces_; ++k) {
    // Where m_Ango is too short, -1 is wanted, which ButtonProc never writes.
    const int want = k < static_cast<int>(m_Ango.size()) ? m_Ango[static_cast<std::size_t>(k)] : -1;
    if (table[static_cast<std::size_t>(k)] != want) return false;
  }
  return true;
}

}  // namespace game
