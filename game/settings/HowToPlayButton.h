#pragma once

#include "engine/Component.h"

namespace game {

/// Opens the how-to-play board: ignored while busy or while the input is locked; the tap
/// sound, a 0.5 punch of the child "Image" for 0.2 s, then "DispHowToPlayBoard" to
/// "UIController".
class HowToPlayButton : public eng::Component {
  ENG_COMPONENT(HowToPlayButton, eng::Component)
 public:
  /// Busy from the tap until the board is asked for.
  bool m_OnButton = false;

  void OnHowToPlayButton();
};

}  // namespace game
