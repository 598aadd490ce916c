#pragma once

#include "engine/Component.h"

namespace game {

/// The title's continue button (takes taps itself): after its punch, play resumes
/// from the saved tables ("StartLoadGame" to "UIController").
class LoadGameButton : public eng::Component {
  ENG_COMPONENT(LoadGameButton, eng::Component)
 public:
  /// Busy from the tap until the punch completes.
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnLoadGameButton(); }
  void OnLoadGameButton();
};

}  // namespace game
