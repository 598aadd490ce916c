#pragma once

#include "engine/Component.h"

namespace game {

/// The play face's menu button (takes taps itself): opens the menu board. Ignored
/// while onMoveLock is set (camera moves, scripted scenes).
class MenuButton : public eng::Component {
  ENG_COMPONENT(MenuButton, eng::Component)
 public:
  /// Busy for the rest of the frame of a tap, so one frame's taps open one board
  /// (the open board then covers the button).
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnMenuButton(); }
  void OnMenuButton();
};

}  // namespace game
