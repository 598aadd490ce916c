#pragma once

#include "engine/Component.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace eng {
class Image;
}

namespace game {

/// A blinking "tap here" prompt on a hint or answer page: from each showing it starts
/// on m_TapOffSprite and swaps between its two pictures every 0.7 s (a 1.4 s blink).
class HintTapImage : public eng::Component {
  ENG_COMPONENT(HintTapImage, eng::Component)
 public:
  /// The picture that blinks; default: the Image on this object.
  eng::ComponentRef<eng::Image> m_TapImage;
  eng::PictureRef m_TapSprite;
  eng::PictureRef m_TapOffSprite;
  /// Seconds since the last swap.
  float m_Timer = 0;
  /// Showing m_TapSprite.
  bool m_OnTap = false;

  static constexpr float kSwapSeconds = 0.7f;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  eng::Image* TapImage();
};

}  // namespace game
