#pragma once

#include "engine/Ref.h"
#include "game/hints/PagedContent.h"

namespace game {

/// Root of every hint content ("Hint/Hint" + number): a paged explanation that moves
/// the camera and shows fixtures as each page needs, and restores the room when the
/// board closes. The last page may offer the answer button (m_OnAnswer), which leads
/// through the answer ad gate to the answer of the same number.
///
/// Messages (besides PagedContent's): OnAnserButton, SetRestoreGameObject.
class HintBase : public PagedContent {
  ENG_COMPONENT(HintBase, PagedContent)
 public:
  void ListLinks(eng::ContentLinks& out) const override;
  /// Show the answer button on the last page.
  bool m_OnAnswer = false;
  eng::ObjectRef m_AnswerButtonObj;

  void OnCreate() override;
  void OnAnserButton();
  /// The close button: sound, punch, then "CloseProc" to the board.
  void OnCloseButton() override;
  /// The board closes: puts the room back.
  void SetRestoreGameObject();

  /// Overridable steps; the base versions do nothing except SetCameraPos, which takes
  /// the view of m_ScreenNo[m_PageNo].
  virtual void SetCameraPos();

 protected:
  void PlaceCamera() override { SetCameraPos(); }
  void SetExtraButtons() override;
};

}  // namespace game
