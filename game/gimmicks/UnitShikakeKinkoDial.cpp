/*
 * Works a safe dial with eight positions, 0 to 7, and records each run of turns in one direction
 * as a letter and the number reached. ButtonProc updates number and record at once and then starts
 * the visible turn, which Update steps until it ends. CheckKaito wants the whole record to equal
 * the answer, directions included.
 */
#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeKinkoDial::StaticType() {
  using S = UnitShikakeKinkoDial;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeKinkoDial", {ENG_MSG(S, OnLeftButton), ENG_MSG(S, OnRightButton)},
      {ENG_FIELD(S, m_DialPass), ENG_FIELD(S, m_KaitenKakudo), ENG_FIELD(S, Type), ENG_FIELD(S, m_Kaito)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeKinkoDial::PieceSettings() const {
  return {{"m_DialPass", {m_DialPass}}};
}

void UnitShikakeKinkoDial::SetUp() {
  dial_ = FindAllSettingPieces().front();
  if (dial_) dial_->SetLocalEulerAngles({0, 0, 0});
  m_DialNumber = 0;
  m_AngoTBL.assign(m_Kaito.size(), "0");
  // Eight angles are needed because m_DialNumber, which runs from 0 to 7, indexes this list.
  if (m_KaitenKakudo.size() < 8) m_KaitenKakudo.resize(8, 0.f);
}

void UnitShikakeKinkoDial::Shift() {
  for (std::size_t k = 0; k + 1 < m_AngoTBL.size(); ++k) m_AngoTBL[k] = m_AngoTBL[k + 1];
}

void UnitShikakeKinkoDial::ButtonProc(int code, const char* letter) {
  if (turn.m_OnKaiten) return;
  PlaySound("PlayButtonTapSound");
  // A change of direction closes the current run and frees the last slot for a new one. With three
  // slots, right, right, left gives {"0", "0", "R1"}, {"0", "0", "R2"}, {"0", "R2", "L1"}.
  if (code != m_ButtonStatus) Shift();
  m_ButtonStatus = code;
  // The starting angle has to be read before m_DialNumber changes.
  const float from = m_KaitenKakudo[static_cast<std::size_t>(m_DialNumber)];
  if (code == CONST_RIGHT) {
    m_DialNumber = m_DialNumber + 1 > 7 ? 0 : m_DialNumber + 1;
  } else {
    m_DialNumber = m_DialNumber - 1 < 0 ? 7 : m_DialNumber - 1;
  }
  // Further steps in the same direction overwrite the last slot, so a run keeps just its end
  // position.
  if (!m_AngoTBL.empty()) m_AngoTBL.back() = letter + std::to_string(m_DialNumber);
  // Seven steps right from L7 come round to R6: that run is complete, and the next
  // right turn starts a new one.
  if (code == CONST_RIGHT && m_AngoTBL.size() >= 2 && m_AngoTBL[m_AngoTBL.size() - 2] == "L7" &&
      m_AngoTBL.back() == "R6")
    Shift();
  turn.Start(dial_.get(), Type, from, m_KaitenKakudo[static_cast<std::size_t>(m_DialNumber)]);
  SetTicking(true);
}

void UnitShikakeKinkoDial::Update(float dt) {
  if (turn.Step(dt)) SetTicking(false);
}

void UnitShikakeKinkoDial::OnDestroy() {
  // A turn cut short gets no further Step, so the application-wide move lock is released here.
  if (turn.m_OnKaiten) ApplicationController::onMoveLock = false;
}

bool UnitShikakeKinkoDial::CheckKaito() const { return m_AngoTBL == m_Kaito; }

}  // namespace game
