#pragma once

#include "engine/Component.h"

namespace game {

/// The title's consent-form button (takes taps itself; shown only when the consent
/// step said the form must be offered again). Reopens the form through the
/// GoogleUmpController on the "AdController" object; taps are dropped until the form
/// has been answered.
class GDPRConsentFormButton : public eng::Component {
  ENG_COMPONENT(GDPRConsentFormButton, eng::Component)
 public:
  /// Busy from the tap until the form's report.
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnConsentFormButton(); }
  void OnConsentFormButton();
};

}  // namespace game
