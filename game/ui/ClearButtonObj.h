#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The back-to-title and review buttons of the clear face (eng::Button children
/// sending OnGoTitleButton / OnReviewButton here). Both share one busy flag, reset
/// each time the face is shown: after the back-to-title tap neither button reacts
/// until then.
class ClearButtonObj : public eng::Component {
  ENG_COMPONENT(ClearButtonObj, eng::Component)
 public:
  eng::ObjectRef m_TitleImageObj;
  eng::ObjectRef m_ReviewImageObj;
  bool m_OnButton = false;
  /// The review button has been used since the face was shown.
  bool m_OnReviewButton = false;

  void OnEnable() override;
  /// After the punch: an interstitial and, 0.5 s later, the title; in a development
  /// build or debug mode the title at once. Stays busy.
  void OnGoTitleButton();
  /// After the punch: opens the game's store page (UIController::m_GooglePlayUrl).
  void OnReviewButton();
};

}  // namespace game
