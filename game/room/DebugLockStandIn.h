#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// Stands on a screen in place of a lock that is not built yet. With the debug tools
/// on, a tap opens it as the lock will: it records m_EventNo, optionally sends
/// m_SendMessage to m_SendTag, and moves to m_MoveScreenNo after 1 s (cinema mode
/// meanwhile). Without the debug tools the tap only plays the lock sound, so a release
/// build never opens a lock for free.
class DebugLockStandIn : public eng::Component {
  ENG_COMPONENT(DebugLockStandIn, eng::Component)
 public:
  /// The lock's event (0..99).
  int m_EventNo = 0;
  /// Screen shown 1 s after opening; 0 stays.
  int m_MoveScreenNo = 0;
  /// Optional message (no argument) sent on opening.
  bool m_OnSendMessage = false;
  std::string m_SendTag = "RoomController";
  std::string m_SendMessage;

  static constexpr float kMoveDelay = 1.f;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override;
  void ListLinks(eng::ContentLinks& out) const override;

 private:
  bool m_OnButton = false;
};

}  // namespace game
