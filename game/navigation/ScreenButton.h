#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// The invisible tap area of a screen that leads to another screen, with rules on
/// event flags and on the item selected in the item bar. Needs an Image on its object
/// (transparent in play; it is what takes the taps). Its object carries the group tag
/// "ScreenButton" (set at creation when the content left the tag empty; another tag is
/// kept and logged, and that area misses the debug tint).
/// Messages: SetDispButtonArea (refresh the debug tint).
class ScreenButton : public eng::Component {
  ENG_COMPONENT(ScreenButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  /// Default target screen.
  int m_ScreenNo = 0;
  /// Target m_ChangeScreenNo once event m_ChangeScreenEventNo is set.
  bool m_OnChangeScreenForEvent = false;
  int m_ChangeScreenEventNo = 0;
  int m_ChangeScreenNo = 0;
  /// Second such rule; it takes precedence over the first.
  bool m_OnChangeScreenForEvent2 = false;
  int m_ChangeScreenEventNo2 = 0;
  int m_ChangeScreenNo2 = 0;
  /// Third such rule; it takes precedence over the other two.
  bool m_OnChangeScreenForEvent3 = false;
  int m_ChangeScreenEventNo3 = 0;
  int m_ChangeScreenNo3 = 0;
  /// The tap does nothing once event m_NoMoveEventNo is set.
  bool m_OnNoMoveScreenForEvent = false;
  int m_NoMoveEventNo = 0;
  /// Target m_UseItemScreenNo while item m_ItemNo is selected (below every event rule).
  bool m_OnChangeScreenForItem = false;
  int m_ItemNo = 0;
  int m_UseItemScreenNo = 0;
  /// The tap does nothing unless item m_UseItemNo is selected.
  bool m_OnUseItem = false;
  int m_UseItemNo = 0;
  /// The tap does nothing until event m_EndEventNo is set.
  bool m_OnEndEvent = false;
  int m_EndEventNo = 0;
  /// Takes taps only once event m_EnableEventNo is set (decided at creation).
  bool m_OnEnableEvent = false;
  int m_EnableEventNo = 0;
  /// Takes taps only while event m_DisableEventNo is not set (decided at creation;
  /// wins over m_OnEnableEvent when both are on).
  bool m_OnDisableEvent = false;
  int m_DisableEventNo = 0;
  /// Also sends m_SendMessage (no argument) to the object tagged m_SendTag.
  bool m_OnSendMessage = false;
  std::string m_SendTag;
  std::string m_SendMessage;

  /// Debug tint, then the tap-ability from the enable/disable rules.
  void OnCreate() override;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnScreenButton(); }

  /// The tap: ignored while onMoveLock is set or a blocking rule applies; otherwise
  /// the optional message, then "OnScreenButton" with the chosen target to "PanelWall".
  void OnScreenButton();
  /// The screen the tap leads to now: event rules 3, 2, 1, then the item rule, then m_ScreenNo.
  int TargetScreen() const;
  /// Tints the area's image white at alpha 150/255 while m_OnDispButtonArea is on,
  /// fully transparent otherwise.
  void SetDispButtonArea();
};

}  // namespace game
