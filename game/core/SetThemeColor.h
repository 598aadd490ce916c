#pragma once

#include "engine/Component.h"

namespace game {

/// Paints the eng::Image on its object in the theme colour (Const::ThemeColor::COLOR)
/// when created.
class SetThemeColor : public eng::Component {
  ENG_COMPONENT(SetThemeColor, eng::Component)
 public:
  void OnCreate() override;
};

}  // namespace game
