#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// What a hint and an answer share (HintBase, AnswerBase): pages named "Page1"..,
/// one camera view per page from m_ScreenNo, the next and previous buttons, an event
/// set when a given page is shown, and the fixtures, projector and telescope put back
/// when the content closes. The pages' own actions are HintPage's.
///
/// Messages: OnRightButton, OnLeftButton, OnCloseButton, SetDispItemBG (bool).
class PagedContent : public eng::Component {
  ENG_COMPONENT(PagedContent, eng::Component)
 public:
  /// One screen number per page: the view the camera takes for it; its length is the
  /// number of pages (default two pages, both screen 0).
  std::vector<int> m_ScreenNo{0, 0};
  bool m_OnEvent = false;
  int m_EventNo = 0;
  /// 1-based page that sets m_EventNo when shown; 0: never.
  int m_SaveEventPageNo = 0;
  /// Some page shows drawer k / hinged door k in another state: put it back on close.
  bool m_OnChangeHikidashiState1 = false;
  bool m_OnChangeHikidashiState2 = false;
  bool m_OnChangeHikidashiState3 = false;
  bool m_OnChangeHikidashiState4 = false;
  bool m_OnChangeHirakiState1 = false;
  bool m_OnChangeHirakiState2 = false;
  bool m_OnChangeHirakiState3 = false;
  bool m_OnChangeHirakiState4 = false;
  bool m_OnChangeHirakiState5 = false;
  bool m_OnStartSendMessage = false;
  std::string m_StartSendTag = "RoomController";
  std::string m_StartSendMessage;
  bool m_OnEndSendMessage = false;
  std::string m_EndSendTag = "RoomController";
  std::string m_EndSendMessage;

  // --- run time -----------------------------------------------------------------------
  std::vector<eng::ObjectRef> m_PageObj;
  /// 0-based index of the page on show.
  int m_PageNo = 0;
  /// Busy from a next or previous tap until the page has changed.
  bool m_OnButton = false;
  eng::ObjectRef m_RightButtonObj;
  eng::ObjectRef m_LeftButtonObj;
  eng::ObjectRef m_CloseImageObj;
  eng::ObjectRef m_HintItemBGObj;

  int pageCount() const { return static_cast<int>(m_PageObj.size()); }

  void OnRightButton();
  void OnLeftButton();
  /// The close button; each content closes its own way.
  virtual void OnCloseButton() {}
  void SetDispItemBG(bool on);

  // Overridable steps, base versions do nothing.
  virtual void BackUpGameObjectState() {}
  virtual void SetObjectState() {}
  virtual void RestoreGameObject() {}

  void ListLinks(eng::ContentLinks& out) const override;
  /// The room pieces (paths below the object tagged "RoomController") this content puts
  /// into other states; the content check wants each of them in the room.
  virtual std::vector<std::string> RoomPieces() const { return {}; }

 protected:
  /// Finds the parts, the pages (all made inactive), sends the start message, backs
  /// up, hides the telescope, sets the projector for hints and shows page 0. Called
  /// from the derived OnCreate after its own button placement.
  void Open();
  /// Shows page m_PageNo (DispPage).
  void DispPage();
  /// Places the camera for the page on show (from m_ScreenNo).
  virtual void PlaceCamera();
  /// The answer button, for hints; nothing here.
  virtual void SetExtraButtons() {}
  /// Telescope, projector, flagged fixtures, end message, RestoreGameObject.
  void RestoreRoom();
  /// Puts the main camera at screen `screenNo`'s pose.
  void CameraToScreen(int screenNo);

 private:
  void Turn(int step, const char* imageName);
};

}  // namespace game
