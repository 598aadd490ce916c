#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Image;
}

namespace game {

/// The padlock icon shown while a locked gimmick is on screen.
/// Messages (from UIController): LockKey (closed padlock), UnlockKey (open padlock and
/// the unlock sound, unless sound is off).
class LockImageObj : public eng::Component {
  ENG_COMPONENT(LockImageObj, eng::Component)
 public:
  /// The icon's image.
  eng::ComponentRef<eng::Image> m_LockImage;
  /// Closed padlock picture.
  eng::PictureRef m_LockSprite;
  /// Open padlock picture.
  eng::PictureRef m_UnLockSprite;
  /// The unlock sound, played on this object's own sound source at effectVolume.
  /// Empty plays nothing.
  eng::SoundRef m_AudioSource;

  void OnDestroy() override;

  void LockKey();
  void UnlockKey();

  /// The sound source id (0 until the first unlock sound).
  int sourceId() const { return source_; }

 private:
  int source_ = 0;
};

}  // namespace game
