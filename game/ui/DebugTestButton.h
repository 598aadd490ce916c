#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// Debug button of the menu board (takes taps itself): sends "DispTestSkipBoard" to
/// "UIController" (which nothing handles, so it is logged) and closes the board.
class DebugTestButton : public eng::Component {
  ENG_COMPONENT(DebugTestButton, eng::Component)
 public:
  /// The menu board this button sits on.
  eng::ObjectRef m_MenuBoardObj;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnDebugTestButton(); }
  void OnDebugTestButton();
};

}  // namespace game
