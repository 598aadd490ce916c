/*
 * Carries sound messages to the world's audio backend, where the music and effect players are. The
 * saved settings are read from ApplicationController and pushed out on request, while the effect
 * messages all end in PlayEffect. Music is restarted through the GameplayController found by tag,
 * which holds the song.
 */
#include "game/sound/AudioMixerController.h"

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/sound/GameplayController.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& AudioMixerController::StaticType() {
  using A = AudioMixerController;
// Both macros walk the same effect list, so its row for PlayTapSound and m_TapSound gives one
// message entry and one field entry. A row added to the list is registered without an edit here.
#define OBS_EFFECT_MSG(Message, Field) ENG_MSG(A, Message),
#define OBS_EFFECT_FIELD(Message, Field) ENG_FIELD(A, Field),
  static const eng::TypeInfo t = eng::MakeType<A>("AudioMixerController",
                                                  {OBS_NAMED_EFFECTS(OBS_EFFECT_MSG) ENG_MSG(A, InitSoundVolume),
                                                   ENG_MSG(A, MuteSoundVolume), ENG_MSG(A, UnmuteSoundVolume)},
                                                  {OBS_NAMED_EFFECTS(OBS_EFFECT_FIELD)});
#undef OBS_EFFECT_MSG
#undef OBS_EFFECT_FIELD
  return t;
}

void AudioMixerController::OnCreate() { FindMusicPlayer(); }

void AudioMixerController::FindMusicPlayer() {
  if (eng::Object* gc = world().bus().FindByTag("GameController"))
    m_MusicAudioSource = gc->GetComponent<GameplayController>();
}

void AudioMixerController::InitSoundVolume() {
  eng::AudioBackend* audio = world().audio;
  if (!audio) return;
  // Any stored value other than SOUND_ON mutes both players; the volumes are still set, so a later
  // unmute is heard at the saved levels.
  const bool mute = AC::soundOn != Const::Sound::SOUND_ON;
  audio->SetMusicMute(mute);
  audio->SetEffectMute(mute);
  audio->SetMusicVolume(AC::musicVolume);
  audio->SetEffectVolume(AC::effectVolume);
}

void AudioMixerController::MuteSoundVolume() {
  eng::AudioBackend* audio = world().audio;
  if (!audio) return;
  audio->SetMusicMute(true);
  audio->SetEffectMute(true);
  // The song is stopped as well as muted, so it does not run on silently.
  audio->StopMusic();
}

void AudioMixerController::UnmuteSoundVolume() {
  eng::AudioBackend* audio = world().audio;
  if (!audio) return;
  audio->SetMusicMute(false);
  audio->SetEffectMute(false);
  // From its beginning: a stop first, since the music player only starts a stopped song.
  audio->StopMusic();
  // A found pointer is kept; a null one is looked up again at each unmute, and if there is still
  // no music object the players are unmuted without a song.
  if (!m_MusicAudioSource) FindMusicPlayer();  // the music object may have come up after this one
  if (m_MusicAudioSource) m_MusicAudioSource->PlayMusic();
}

void AudioMixerController::SetMusicVolume(float volume) {
  if (world().audio) world().audio->SetMusicVolume(volume);
}

void AudioMixerController::SetEffectVolume(float volume) {
  if (world().audio) world().audio->SetEffectVolume(volume);
}

void AudioMixerController::PlayEffect(const eng::SoundRef& clip) {
  // The empty check comes before the backend call, which is why a missing clip leaves the current
  // effect playing.
  if (clip.empty() || !world().audio) return;
  world().audio->PlayEffect(clip.path);
}

}  // namespace game
