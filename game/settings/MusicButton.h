#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// Switches all sound on or off: soundOn flips, "MuteSoundVolume" or
/// "UnmuteSoundVolume" goes to "AudioMixerController", the look follows and "SoundOn"
/// is written and flushed at once. Each time it becomes active it shows the look of
/// the current soundOn.
class MusicButton : public eng::Component {
  ENG_COMPONENT(MusicButton, eng::Component)
 public:
  /// Shown while sound is on.
  eng::ObjectRef m_OnImageObj;
  /// Shown while sound is off.
  eng::ObjectRef m_OffImageObj;
  /// Busy flag against a second tap while one is handled.
  bool m_OnButton = false;

  void OnMusicButton();
  void OnEnable() override;

 private:
  void ShowLook();
};

}  // namespace game
