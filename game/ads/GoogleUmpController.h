#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace eng {
class ConsentForm;
}

namespace game {

/// Settles the user's consent for personalised ads before any ad is asked for (on the
/// object tagged "AdController"). Asks the consent service whether consent is needed,
/// loads its form, shows it when it must be shown, and reports two facts: whether
/// consent rules apply (onGDPR) and whether the title must offer the form again.
///
/// Service answers arrive on the service's thread; every report runs on the frame
/// loop. Without a consent service (World::consent unset) the report is (false,
/// false) at the next frame. Log lines: the error of a failed update or load,
/// "*** NO FORM ***", "Consent status: <STATUS>".
class GoogleUmpController : public eng::Component {
  ENG_COMPONENT(GoogleUmpController, eng::Component)
 public:
  /// The report: whether consent rules apply, then whether to offer the form again.
  using onUmpComplete = std::function<void(bool _onGDPR, bool _onDispConsentForm)>;
  using ConsentCallback = onUmpComplete;

  static constexpr bool NO_GDPR = false;
  static constexpr bool GDPR = true;
  static constexpr bool UN_DISP_CONSENT_FORM = false;
  static constexpr bool DISP_CONSENT_FORM = true;

  /// Setting: ask the service to treat this device as inside the European Economic
  /// Area (honoured on a test device only). Default false.
  bool m_OnEEA = false;
  /// Setting: forget the stored consent at every start (testing). Default false.
  bool m_OnReset = false;
  /// Setting: hashed id (32 hex digits) of the test device sent with every request.
  std::string m_TestDeviceId = "5F3A9C21D04B7E68A1C2F0E9B8D7C6A5";

  /// The form last loaded, or none.
  std::shared_ptr<eng::ConsentForm> _consentForm;
  /// The form has just been shown and its outcome already reported.
  bool m_OnDispConsentForm = false;

  /// The full check at start-up; `callback` hears one report (two when a fresh load
  /// after the form finds it required again or fails). Never called inside this call.
  void UpdateConsentInformation(onUmpComplete callback);
  /// Shows the form last loaded; with none loaded reports (GDPR, UN_DISP_CONSENT_FORM)
  /// at the next frame so that a waiting button frees itself.
  void ShowConsentForm(onUmpComplete callback);

 private:
  void LoadConsentForm(onUmpComplete callback);
  void Report(const onUmpComplete& callback, bool gdpr, bool dispForm);
  /// The report at the next frame, if this object still exists.
  void ReportLater(const onUmpComplete& callback, bool gdpr, bool dispForm);
};

}  // namespace game
