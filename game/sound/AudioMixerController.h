#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// Every named effect: X(message, clip field). The message plays the clip of the field
/// in the same row on the single effect player.
#define OBS_NAMED_EFFECTS(X)                                \
  X(PlayTapSound, m_TapSound)                               \
  X(PlaySystemButtonTapSound, m_TapSystemButtonSound)       \
  X(PlayGetItemSound, m_GetItemSound)                       \
  X(PlayButtonTapSound, m_ButtonTapSound)                   \
  X(PlayUnlockKeySound, m_UnlockKeySound)                   \
  X(PlayLockKeySound, m_LockKeySound)                       \
  X(PlayBookTurnPageSound, m_BookTurnPageSound)             \
  X(PlayOpenMemoSound, m_OpenMemoSound)                     \
  X(PlayOpenShikakeSound, m_OpenShikakeSound)               \
  X(PlayOpenDoorSound, m_OpenDoorSound)                     \
  X(PlayOpenHikidashiSound, m_OpenHikidashiSound)           \
  X(PlayOpenHirakidoSound, m_OpenHirakidoSound)             \
  X(PlayOpenBoxSound, m_OpenBoxSound)                       \
  X(PlayOpenShojiSound, m_OpenShojiSound)                   \
  X(PlaySetPartsSound, m_SetPartsSound)                     \
  X(PlaySwitchSound, m_SwitchSound)                         \
  X(PlaySetItemSound, m_SetItemSound)                       \
  X(PlayLampOnSound, m_LampOnSound)                         \
  X(PlayOpenKinkoSound, m_OpenKinkoSound)                   \
  X(PlayTurnElevatorPanelSound, m_TurnElevatorPanelSound)   \
  X(PlayPanelButtonSound, m_PanelButtonSound)               \
  X(PlayTurnHondanaSound, m_TurnHondanaSound)               \
  X(PlayNejiSound, m_NejiSound)                             \
  X(PlayPutMetalPlateSound, m_PutMetalPlateSound)           \
  X(PlayMoveElevatorSound, m_MoveElevatorSound)             \
  X(PlayElevatorSignalUpSound, m_ElevatorSignalUpSound)     \
  X(PlayElevatorSignalDownSound, m_ElevatorSignalDownSound) \
  X(PlayKidoPlanetariumSound, m_KidoPlanetariumSound)       \
  X(PlayHasshaTrainSound, m_HasshaTrainSound)               \
  X(PlayOpenElevatorDoorSound, m_OpenElevatorDoorSound)     \
  X(PlayOpenTrainSlideSound, m_OpenTrainSlideSound)         \
  X(PlayElevatorSwitchSound, m_ElevatorSwitchSound)         \
  X(PlayOriruSeizaPartsSound, m_OriruSeizaPartsSound)     \
  X(PlayShutterSound, m_ShutterSound)

/// The named effects no fixed code path plays: only content sends them (a tap area's or
/// screen's configured message), so an empty clip matters only when content does.
inline constexpr std::string_view kConfiguredOnlyEffects[] = {"PlayOpenShikakeSound", "PlaySetPartsSound",
                                                              "PlaySwitchSound",      "PlayOpenKinkoSound",
                                                              "PlayNejiSound",        "PlayPutMetalPlateSound"};

class GameplayController;

/// The game's sound settings and effects, on the object tagged "AudioMixerController".
/// Owns the mute and volume of both players of the world's audio (music and effects),
/// applies the saved settings ("InitSoundVolume"), switches all sound off and on
/// ("MuteSoundVolume", "UnmuteSoundVolume") and plays a named effect per message
/// (OBS_NAMED_EFFECTS). One effect player: a new effect cuts off the one still
/// playing. An empty clip field plays nothing (and cuts nothing).
class AudioMixerController : public eng::Component {
  ENG_COMPONENT(AudioMixerController, eng::Component)
 public:
#define OBS_EFFECT_FIELD(Message, Field) eng::SoundRef Field;
  OBS_NAMED_EFFECTS(OBS_EFFECT_FIELD)
#undef OBS_EFFECT_FIELD

  /// The music player: the GameplayController of the object tagged "GameController",
  /// looked up when this controller is created (null when there is none: the music
  /// then cannot be restarted from here). Run-time only.
  GameplayController* m_MusicAudioSource = nullptr;

  /// Applies soundOn (mute or unmute both players) and the two stored volumes.
  /// Does not start the music.
  void InitSoundVolume();
  /// Mutes both players and stops the music.
  void MuteSoundVolume();
  /// Unmutes both players and starts the music from its beginning.
  void UnmuteSoundVolume();
  /// Music volume 0..1 (outside is clamped by the player); not stored here.
  void SetMusicVolume(float volume);
  /// Effect volume 0..1; not stored here.
  void SetEffectVolume(float volume);

#define OBS_EFFECT_HANDLER(Message, Field) \
  void Message() { PlayEffect(Field); }
  OBS_NAMED_EFFECTS(OBS_EFFECT_HANDLER)
#undef OBS_EFFECT_HANDLER

  void OnCreate() override;

 private:
  void PlayEffect(const eng::SoundRef& clip);
  void FindMusicPlayer();
};

}  // namespace game
