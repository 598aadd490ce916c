/*
 * Flips the sound setting on a tap and keeps mixer, pictures and save in step with it.
 * ApplicationController::soundOn is the one source: the button holds no copy, so OnEnable can
 * redraw correctly after a change made elsewhere.
 */
#include "game/settings/MusicButton.h"

#include "engine/Fields.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& MusicButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<MusicButton>("MusicButton", {ENG_MSG(MusicButton, OnMusicButton)},
                                 {ENG_FIELD(MusicButton, m_OnImageObj), ENG_FIELD(MusicButton, m_OffImageObj),
                                  ENG_FIELD(MusicButton, m_OnButton)});
  return t;
}

void MusicButton::OnEnable() { ShowLook(); }

void MusicButton::ShowLook() {
  // Any value other than SOUND_ON counts as off, here and in OnMusicButton, so one of the two
  // pictures is chosen in each case.
  const bool on = AC::soundOn == Const::Sound::SOUND_ON;
  helpers::SetActive(m_OnImageObj.get(), on);
  helpers::SetActive(m_OffImageObj.get(), !on);
}

void MusicButton::OnMusicButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  if (AC::soundOn == Const::Sound::SOUND_ON) {
    AC::soundOn = Const::Sound::SOUND_OFF;
    SendTag("AudioMixerController", "MuteSoundVolume");
  } else {
    AC::soundOn = Const::Sound::SOUND_ON;
    SendTag("AudioMixerController", "UnmuteSoundVolume");
  }
  // Must come after the flip, because ShowLook reads soundOn afresh.
  ShowLook();
  if (eng::SaveStore* s = world().store) {
    s->SetInt(Const::PlayerPrefsKey::SoundOn, AC::soundOn);
    s->Flush();
  }
  m_OnButton = false;
}

}  // namespace game
