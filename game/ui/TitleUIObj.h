#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The title face. Each time it is shown it picks the captions of the two main
/// buttons for the language and arranges the row of small buttons (its child
/// "TitleMenuButtonObj") for the consent state. Carries the group tag
/// "TitleLocalize" in content, so a language change reaches it as "SetLocalize";
/// the end of the consent step sends it "SetTitleMunuButton".
class TitleUIObj : public eng::Component {
  ENG_COMPONENT(TitleUIObj, eng::Component)
 public:
  /// Japanese and other-language captions of the new-game and continue buttons.
  eng::ObjectRef m_StartButtonTextJPNObj;
  eng::ObjectRef m_StartButtonTextENGObj;
  eng::ObjectRef m_LoadButtonTextJPNObj;
  eng::ObjectRef m_LoadButtonTextENGObj;

  void OnEnable() override;
  /// Japanese captions when language is JAPANESE, the others otherwise.
  void SetLocalize();
  /// "GDPRConsentFormButton" shown with four buttons at x = -225, -75, 75, 225 when
  /// onDispConsentForm is on; else hidden, the other three at x = -200, 0, 200.
  void SetTitleMunuButton();
};

}  // namespace game
