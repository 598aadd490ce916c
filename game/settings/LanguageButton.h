#pragma once

#include "engine/Component.h"

namespace game {

/// Opens the language board: ignored while busy or while the input is locked; the tap
/// sound, a 0.5 punch of the child "Image" for 0.2 s, then "DispLanguageBoard" to
/// "UIController".
class LanguageButton : public eng::Component {
  ENG_COMPONENT(LanguageButton, eng::Component)
 public:
  /// Busy from the tap until the board is asked for.
  bool m_OnButton = false;

  void OnLanguageButton();
};

}  // namespace game
