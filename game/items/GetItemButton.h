#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// A pickup tap area: gives item m_ItemNo, optionally only with a tool selected or
/// within a window of events, then records an event, uses the tool up, sends a
/// message and moves to another screen, as configured.
class GetItemButton : public eng::Component {
  ENG_COMPONENT(GetItemButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  /// Item given.
  int m_ItemNo = 0;
  /// Record event m_EventNo when the item is taken.
  bool m_OnEvent = false;
  int m_EventNo = 0;
  /// The item can only be taken while item m_UseItemNo (a tool) is selected.
  bool m_OnUseItem = false;
  int m_UseItemNo = 0;
  /// With m_OnUseItem: the tool is used up by the pickup.
  bool m_OnDeleteUseItem = false;
  /// The item can only be taken once event m_EndEventNo is set.
  bool m_OnEndEvent = false;
  int m_EndEventNo = 0;
  /// The item cannot be taken once event m_NotGetEventNo is set.
  bool m_OnNotGetEvent = false;
  int m_NotGetEventNo = 0;
  /// After the pickup, send m_SendMessage (no argument) to the object tagged m_SendMessageTag.
  bool m_OnSendMessage = false;
  std::string m_SendMessageTag;
  std::string m_SendMessage;
  /// After the pickup, show screen m_MoveScreenNo after m_MoveScreenDelayTime seconds
  /// (0 = the next frame); dropped when this tap area goes first.
  bool m_OnMoveScreen = false;
  int m_MoveScreenNo = 0;
  float m_MoveScreenDelayTime = 0;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnGetItemButton(); }

  /// The tap. Silently refused under onMoveLock, when the item was taken already,
  /// without the tool selected, before the end event or after the not-get event.
  void OnGetItemButton();
};

}  // namespace game
