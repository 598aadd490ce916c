#pragma once

#include "engine/Component.h"

namespace game {

/// A tap area that opens the memo zoom board ("DispZoomMemoBoard" to
/// "UIController"). Ignored while onMoveLock is set, as every board opener.
class DispMemoButton : public eng::Component {
  ENG_COMPONENT(DispMemoButton, eng::Component)
 public:
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnDispMemoButton(); }

  /// The tap.
  void OnDispMemoButton();
};

}  // namespace game
