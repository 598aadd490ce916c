#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The hint button of the play face (takes taps itself). Ignored during a camera move
/// or scripted scene and while busy; after its punch it opens the hint ad gate, or the
/// hint board at once in a development build or debug mode.
class HintButton : public eng::Component {
  ENG_COMPONENT(HintButton, eng::Component)
 public:
  /// The picture punched on tap; default: this object.
  eng::ObjectRef m_HintImageObj;
  /// Busy from the tap until the gate or board has been asked for.
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnHintButton(); }
  void OnHintButton();
};

}  // namespace game
