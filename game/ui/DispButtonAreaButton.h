#pragma once

#include "engine/Component.h"

namespace game {

/// Debug button of the menu board (takes taps itself): switches the tap-area tint
/// (m_OnDispButtonArea) and tells every object tagged "ScreenButton" to recolour.
class DispButtonAreaButton : public eng::Component {
  ENG_COMPONENT(DispButtonAreaButton, eng::Component)
 public:
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnDispButtonAreaButton(); }
  void OnDispButtonAreaButton();
};

}  // namespace game
