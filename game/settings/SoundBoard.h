#pragma once

#include "engine/Ref.h"
#include "engine/Ui.h"
#include "game/core/Board.h"

namespace game {

class AudioMixerController;

/// The sound board: two volume sliders (0..1) that change the players at once and the
/// stored volumes musicVolume / effectVolume in memory; "MusicVolume" and
/// "EffectVolume" are written (and flushed) only when the board closes, so closing
/// the app with the board open keeps the old volumes.
class SoundBoard : public Board {
  ENG_COMPONENT(SoundBoard, Board)
 public:
  eng::ComponentRef<eng::Slider> m_MusicVolumeSlider;
  eng::ComponentRef<eng::Slider> m_EffectVolumeSlider;
  /// Picture of the close button (punched on close).
  eng::ObjectRef m_CloseImageObj;
  /// Found by tag "AudioMixerController" when the board is created; may be null.
  AudioMixerController* audioMixerController = nullptr;

  /// The music slider moved: its value goes to the music player and musicVolume.
  void OnMusicVolumeChange();
  /// The effect slider moved: its value goes to the effect player and effectVolume.
  void OnEffectVolumeChange();
  /// Ignored while busy; system tap sound, 0.5 punch for 0.2 s, then the two volumes
  /// are written and the board goes.
  void OnCloseButton();

  void OnCreate() override;

 protected:
  void Closed() override;
};

/// The look of a slider: moves its child "Handle" across the slider's width and
/// stretches its child "Fill" to the value, then passes the change on as `m_Message`
/// (no argument) to `m_Target`. The Slider's m_OnChangeMessage is "OnSliderChanged".
class SoundSlider : public eng::Component {
  ENG_COMPONENT(SoundSlider, eng::Component)
 public:
  void ListLinks(eng::ContentLinks& out) const override;
  eng::ObjectRef m_Target;
  std::string m_Message;

  /// Sent by the Slider on this object (value × 100, unused: the value is read back).
  void OnSliderChanged(int percent);
  /// Puts handle and fill where the slider's value is; does not send.
  void ShowValue();
};

}  // namespace game
