#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// Press feedback of a gimmick's button: while the pointer is down, the visual part
/// m_Obj sits at local (2, -2, 0); on release it goes back to (0, 0, 0).
class ShikakeButton : public eng::Component {
  ENG_COMPONENT(ShikakeButton, eng::Component)
 public:
  /// The visual part that moves.
  eng::ObjectRef m_Obj;

  bool ReceivesTaps() const override { return true; }
  void OnPress() override;
  void OnRelease() override;
};

}  // namespace game
