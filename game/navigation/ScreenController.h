#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "game/navigation/ScreenCameraInfo.h"

namespace game {

/// The controller every screen template carries (or a class derived from it). At its
/// start it hides the arrows and locks input, declares its arrow targets to PanelWall,
/// records its visit event, moves the main camera to its pose (smoothly or at once)
/// and, once the camera has arrived, tells its gimmicks ("MoveEnd" to the direct
/// children tagged "UnitShikake"), sends its follow-up messages, releases the lock
/// (only when it has an arrow target) and shows the arrows or moves on to another screen.
/// Timed waits and the camera tweens die with the screen.
class ScreenController : public eng::Component {
  ENG_COMPONENT(ScreenController, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  // --- scene settings (per screen template) --------------------------------------
  /// Arrow targets, 0 = no arrow.
  int m_LeftScreenNo = 0;
  int m_RightScreenNo = 0;
  int m_BackScreenNo = 0;
  /// Set event m_SaveEventNo (0..99) when the screen starts.
  bool m_OnSaveEvent = false;
  int m_SaveEventNo = 0;
  /// The back arrow returns to the screen the player came from (back table).
  bool m_OnBeforeBack = false;
  /// Back target m_EventBackScreenNo once event m_EventNo is set.
  bool m_OnEventBack = false;
  int m_EventNo = 0;
  int m_EventBackScreenNo = 0;
  /// Move the camera smoothly instead of jumping.
  bool m_OnMoveCamera = false;
  /// Duration of the smooth move, seconds.
  float m_MoveCameraTime = 0.8f;
  /// Wait before the smooth move, seconds.
  float m_MoveCameraDelay = 0;
  /// Part of a scripted scene: "StartCinema" instead of "DispMenu" to "UIController".
  bool m_OnCinema = false;
  /// Previous screens from which the camera jumps instead of moving.
  std::vector<int> m_IgnoreMoveCameraScreen;
  /// After the move, go on to m_OnMoveEndChangeScreenNo after m_OnMoveEndChangeDelay seconds (0 = at once).
  bool m_OnMoveEndChangeScreen = false;
  int m_OnMoveEndChangeScreenNo = 0;
  float m_OnMoveEndChangeDelay = 0;
  /// Message (no argument) sent to the object tagged m_BackSendTag when the back arrow is used.
  bool m_OnBackSendMessage = false;
  std::string m_BackSendTag;
  std::string m_BackSendMessage;
  /// Message sent when the screen starts.
  bool m_OnMoveStartSendMessageObj = false;
  std::string m_OnMoveStartSendTag;
  std::string m_OnMoveStartSendMessage;
  /// Message sent after the move, after m_OnMoveEndSendMessageDelay seconds (0 = at once).
  bool m_OnMoveEndSendMessageObj = false;
  std::string m_OnMoveEndSendTag;
  std::string m_OnMoveEndSendMessage;
  float m_OnMoveEndSendMessageDelay = 0;
  /// Second message sent after the move, at once.
  bool m_OnMoveEndSendMessageObj2 = false;
  std::string m_OnMoveEndSendTag2;
  std::string m_OnMoveEndSendMessage2;
  /// After the move, go to m_OnSwitchScreenNo if every listed event is set (empty list: always).
  /// Pitfall: the default list holds event 0 (game cleared).
  bool m_OnSwitchScreen = false;
  std::vector<int> m_OnSwitchEventNo{0};
  int m_OnSwitchScreenNo = 0;
  /// After the move, go to m_OnSwitchBeforeEventScreenNo if none of the listed events
  /// is set (empty list: always). The first switch option wins when both apply.
  bool m_OnSwitchScreenBeforeEvent = false;
  std::vector<int> m_OnSwitchBeforeEventNo{0};
  int m_OnSwitchBeforeEventScreenNo = 0;

  // --- run time --------------------------------------------------------------------
  /// The running camera tween group (position, rotation, field of view).
  eng::TweenSequence m_MySequence;
  /// A smooth move is running.
  bool m_OnMove = false;
  /// This screen's camera pose.
  ScreenCameraInfo m_CameraInfo;
  /// The main camera's object (tag "MainCamera"), found at start.
  eng::ObjectRef m_MainCameraObj;

  /// The screen start, before the screen's first frame.
  void Start() override;
  /// Stops the camera tweens without completing them.
  void OnDestroy() override;

  /// m_CameraInfo = the pose of nowScreenNo.
  virtual void SetCameraPos();
  /// Called during the start, before the event is recorded; nothing in the base.
  virtual void MoveStartProc() {}
  /// First step of the end of a move; the base sends "MoveEnd" to each direct child
  /// tagged "UnitShikake" (a child without a receiver is passed over).
  virtual void MoveEndProc();

  /// True when beforeScreenNo is listed in m_IgnoreMoveCameraScreen.
  bool CheckIgnoreMoveScreen() const;
  /// True when every event of m_OnSwitchEventNo is set (an empty list counts as true).
  bool CheckSwitchScreenEvent() const;
  /// True when no event of m_OnSwitchBeforeEventNo is set (an empty list counts as true).
  bool CheckSwitchScreenBeforeEvent() const;
  /// The common end of a move: MoveEndProc, the follow-up changes and messages, the
  /// lock release and the arrows (or a switch to another screen).
  void MoveEndKyotsuProc();

 private:
  void StartSmoothMove();
};

}  // namespace game
