/*
 * Swaps the padlock picture on request and plays a sound when it opens. The sound source is
 * created at the first unlock that plays, reused afterwards and released in OnDestroy.
 */
#include "game/navigation/LockImageObj.h"

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& LockImageObj::StaticType() {
  using L = LockImageObj;
  static const eng::TypeInfo t = eng::MakeType<L>(
      "LockImageObj", {ENG_MSG(L, LockKey), ENG_MSG(L, UnlockKey)},
      {ENG_FIELD(L, m_LockImage), ENG_FIELD(L, m_LockSprite), ENG_FIELD(L, m_UnLockSprite), ENG_FIELD(L, m_AudioSource)});
  return t;
}

void LockImageObj::OnDestroy() {
  if (source_ != 0 && world().audio) world().audio->DestroySource(source_);
  // Back to 0, the mark for "no source", so the same id is not released twice.
  source_ = 0;
}

void LockImageObj::LockKey() {
  if (auto* img = m_LockImage.get()) img->m_Sprite = m_LockSprite;
}

void LockImageObj::UnlockKey() {
  // The picture changes before the sound checks, so the padlock also opens with sound off or no
  // audio backend.
  if (auto* img = m_LockImage.get()) img->m_Sprite = m_UnLockSprite;
  if (AC::soundOn == Const::Sound::SOUND_OFF) return;
  eng::AudioBackend* audio = world().audio;
  if (!audio || m_AudioSource.empty()) return;
  if (source_ == 0) source_ = audio->CreateSource();
  // Set at each play, so a volume changed since the last unlock takes effect.
  audio->SetSourceVolume(source_, AC::effectVolume);
  audio->PlaySource(source_, m_AudioSource.path, false);
}

}  // namespace game
