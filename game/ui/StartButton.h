#pragma once

#include "engine/Component.h"

namespace game {

/// The title's new-game button (takes taps itself). After its punch: with no game
/// ever started, saveGameOn becomes DATA_ARI (written and flushed) and play starts
/// at once; otherwise the new-game confirmation board opens.
class StartButton : public eng::Component {
  ENG_COMPONENT(StartButton, eng::Component)
 public:
  /// Busy from the tap until the punch completes; taps meanwhile are dropped.
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnStartButton(); }
  void OnStartButton();
};

}  // namespace game
