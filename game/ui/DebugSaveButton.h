#pragma once

#include "engine/Component.h"

namespace game {

/// Debug button of the menu board (takes taps itself): copies the progress into
/// the snapshot keys ("SaveDebugSnapshot" to "ApplicationController").
class DebugSaveButton : public eng::Component {
  ENG_COMPONENT(DebugSaveButton, eng::Component)
 public:
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnDebugSaveButton(); }
  void OnDebugSaveButton();
};

}  // namespace game
