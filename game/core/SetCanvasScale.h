#pragma once

#include "engine/Component.h"

namespace game {

/// Adapts the eng::Canvas on its object to the screen's aspect class when created:
/// 3:4 and 41:59 scale by height (match 1), 1:2 and 9:19.5 by width (match 0), the
/// standard class fits the reference area inside the screen (Expand). For the
/// matched classes only the match value changes, not the canvas's mode.
class SetCanvasScale : public eng::Component {
  ENG_COMPONENT(SetCanvasScale, eng::Component)
 public:
  void OnCreate() override;
};

}  // namespace game
