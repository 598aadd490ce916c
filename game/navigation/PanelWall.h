#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

struct MoveButtonInfo;

/// The single owner of the current screen (on the object tagged "PanelWall"): it
/// replaces the screen under the container, keeps the targets of the left, right and
/// back arrows declared by the screen, shows and hides the arrows and keeps the back
/// table. Everything that changes the screen sends "OnScreenButton" (int) here.
///
/// Messages: OnScreenButton (int), SetMoveButton (MoveButtonInfo), SetBackButton (int),
/// DispMoveButton, UnDispMoveButton, GameStartInitProc, ClearScreen, UnDispScreen,
/// DispScreen, and the arrow taps OnLeftButton, OnRightButton, OnBackButton.
class PanelWall : public eng::Component {
  ENG_COMPONENT(PanelWall, eng::Component)
 public:
  /// Screens are made from the template at this prefix plus the number ("Screen/Screen100").
  static constexpr const char* kScreenPathPrefix = "Screen/Screen";

  // --- scene settings ---------------------------------------------------------
  /// The container under which the current screen lives (an interface object).
  eng::ObjectRef m_PanelWallCanvasParent;
  /// The three arrow buttons; shown and hidden by SetActive.
  eng::ObjectRef m_LeftButtonObj;
  eng::ObjectRef m_RightButtonObj;
  eng::ObjectRef m_BackButtonObj;

  // --- copy of the current screen's MoveButtonInfo (run time, not settings) -----
  /// Arrow targets, 0 = arrow hidden. Reset to 0 on every screen change until the new screen reports.
  int m_LeftNo = 0;
  int m_RightNo = 0;
  int m_BackNo = 0;
  /// Back goes to m_EventBackNo once event m_EventNo is set (before the back table is asked).
  bool m_OnEventBack = false;
  int m_EventNo = 0;
  int m_EventBackNo = 0;
  /// Back uses the back-table entry of the current screen when there is one.
  bool m_OnBeforeBack = false;
  /// Back also sends m_BackSendMessage (no argument) to the object tagged m_BackSendTag.
  bool m_OnBackSendMessage = false;
  std::string m_BackSendTag;
  std::string m_BackSendMessage;

  /// [s] = p: the back arrow on screen s leads to screen p. Lives as long as the
  /// scene; emptied only by GameStartInitProc; an entry is removed when used.
  std::map<int, int> backScreenTable;

  /// "OnScreenButton": shows screen `_screenNo`. Does not test onMoveLock, so
  /// scripted changes go through during a lock.
  void OnScreenButton(int _screenNo) { ScreenButtonProc(_screenNo); }
  /// Replaces the current screen with a new instance of screen `_screenNo`'s template.
  /// The arrows stay as they are until the new screen reports its targets (at its start,
  /// the next frame). A missing template is logged and leaves the container empty.
  void ScreenButtonProc(int _screenNo);
  /// Takes the arrow targets of the screen that has just started and records the
  /// back-table entry of the current screen when it asks for one.
  void SetMoveButton(const MoveButtonInfo& info);
  /// Replaces the back target only.
  void SetBackButton(int _screenNo) { m_BackNo = _screenNo; }
  /// Shows each arrow whose target is not 0, hides the others. Leaves onMoveLock alone.
  void DispMoveButton();
  /// Sets onMoveLock and hides all three arrows.
  void UnDispMoveButton();
  /// Start of play: empties the back table, places the side arrows for the aspect
  /// class, shows screen 100.
  void GameStartInitProc();
  /// Destroys the current screen.
  void ClearScreen();
  /// Deactivates every direct child of the container (the screen keeps its state).
  void UnDispScreen();
  /// Activates them again.
  void DispScreen();

  /// Arrow taps; ignored while onMoveLock is set or when the arrow has no target.
  void OnLeftButton();
  void OnRightButton();
  void OnBackButton();

 private:
  void SetArrowActive(eng::ObjectRef& arrow, bool on);
};

}  // namespace game
