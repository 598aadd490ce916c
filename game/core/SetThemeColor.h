#pragma once

#include "engine/Component.h"

namespace game {

/// Paints its object in the theme colour (Const::ThemeColor::COLOR, the one place the
/// colour is written) when created: the eng::Image and the eng::Text on it, whichever
/// it has. Content never spells the colour out; it puts this component beside the part.
class SetThemeColor : public eng::Component {
  ENG_COMPONENT(SetThemeColor, eng::Component)
 public:
  void OnCreate() override;
};

}  // namespace game
