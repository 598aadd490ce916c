#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// Debug button of the menu board (takes taps itself): restores the progress from
/// the snapshot keys, which shows the title and closes `m_MenuBoardObj`.
class DebugLoadButton : public eng::Component {
  ENG_COMPONENT(DebugLoadButton, eng::Component)
 public:
  /// The menu board this button sits on.
  eng::ObjectRef m_MenuBoardObj;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnDebugLoadButton(); }
  void OnDebugLoadButton();
};

}  // namespace game
