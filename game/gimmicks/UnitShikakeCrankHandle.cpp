/*
 * Runs a crank that makes one whole revolution per tap and keeps the directions of the latest
 * turns in a record as long as the answer. Turn starts the sound and the tween, and SetAngo notes
 * the direction once the revolution ends; CheckAngo compares record and answer. SetUp has to come
 * first, since it sizes the record and finds the crank.
 */
#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/ShikakeFieldNames.h"

namespace game {

const eng::TypeInfo& UnitShikakeCrankHandle::StaticType() {
  using S = UnitShikakeCrankHandle;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "UnitShikakeCrankHandle", {ENG_MSG(S, OnLeftButton), ENG_MSG(S, OnRightButton)},
      {ENG_FIELD(S, m_HandlePass), ENG_FIELD(S, Type), ENG_FIELD(S, m_Kaito), ENG_FIELD(S, m_AudioSource)});
  return t;
}

std::vector<UnitShikake::PieceSetting> UnitShikakeCrankHandle::PieceSettings() const {
  return {{"m_HandlePass", {m_HandlePass}}};
}

void UnitShikakeCrankHandle::SetUp() {
  m_InputAngoTBL.assign(m_Kaito.size(), 0);
  handle_ = FindAllSettingPieces().front();
}

void UnitShikakeCrankHandle::Turn(int code) {
  // Taps during a revolution are dropped, so turns cannot overlap.
  if (m_OnTurn) return;
  m_OnTurn = true;
  if (eng::AudioBackend* audio = world().audio;
      audio && !m_AudioSource.empty() && ApplicationController::soundOn != Const::Sound::SOUND_OFF) {
    // The source is created at the first audible turn, reused afterwards and released in
    // OnDestroy.
    if (source_ == 0) source_ = audio->CreateSource();
    audio->SetSourceVolume(source_, ApplicationController::effectVolume);
    audio->PlaySource(source_, m_AudioSource.path, false);
  }
  eng::Object* h = handle_.get();
  // Without a crank piece there is no tween to wait for, so the turn counts at once and the lock
  // stays usable.
  if (!h) {
    SetAngo(code);
    m_OnTurn = false;
    return;
  }
  // One whole revolution on the crank's axis alone, literally (not the short way).
  eng::Vec3 target = h->localEulerAngles();
  // From 90 degrees, a left turn aims at -270: the same pose, one revolution away.
  target[static_cast<int>(Type)] += code == CONST_LEFT ? -360.f : 360.f;
  eng::tween::LocalRotate(h, target, 0.6f, eng::RotateMode::FastBeyond360)
      .SetEase(eng::Ease::Linear)
      .SetOwner(this)
      .OnComplete([this, code] {
        SetAngo(code);
        m_OnTurn = false;
      });
}

// Drops the oldest entry and appends the new one: {a, b, c} followed by d becomes {b, c, d}. Wrong
// early turns therefore slide out without a reset.
void UnitShikakeCrankHandle::SetAngo(int value) {
  if (m_InputAngoTBL.empty()) return;
  for (std::size_t k = 0; k + 1 < m_InputAngoTBL.size(); ++k) m_InputAngoTBL[k] = m_InputAngoTBL[k + 1];
  m_InputAngoTBL.back() = value;
}

void UnitShikakeCrankHandle::ClearAngo() { std::fill(m_InputAngoTBL.begin(), m_InputAngoTBL.end(), 0); }

bool UnitShikakeCrankHandle::CheckAngo() const { return m_InputAngoTBL == m_Kaito; }

void UnitShikakeCrankHandle::OnDestroy() {
  if (source_ != 0 && world().audio) world().audio->DestroySource(source_);
  source_ = 0;
}

}  // namespace game
