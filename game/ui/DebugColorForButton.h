#pragma once

#include "engine/Component.h"

namespace game {

/// Debug tint of a tap area that is no ScreenButton: when created, the image on its
/// object becomes white at alpha 150/255 while m_OnDispButtonArea is on, fully
/// transparent otherwise. Later switches show only once the area is created again.
class DebugColorForButton : public eng::Component {
  ENG_COMPONENT(DebugColorForButton, eng::Component)
 public:
  /// Alpha of a tinted tap area.
  static constexpr float kTintAlpha = 150.f / 255.f;

  void OnCreate() override;
};

}  // namespace game
