#include "game/ads/GoogleUmpController.h"

#include <string>
#include <utility>

#include "engine/ConsentService.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/FrameLoop.h"

namespace game {

using UMP = GoogleUmpController;

const eng::TypeInfo& GoogleUmpController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<GoogleUmpController>(
      "GoogleUmpController", {},
      {ENG_FIELD(UMP, m_OnEEA), ENG_FIELD(UMP, m_OnReset), ENG_FIELD(UMP, m_TestDeviceId)});
  return t;
}

void GoogleUmpController::Report(const onUmpComplete& callback, bool gdpr, bool dispForm) {
  if (callback) callback(gdpr, dispForm);
}

void GoogleUmpController::ReportLater(const onUmpComplete& callback, bool gdpr, bool dispForm) {
  // Never inside the caller's call, as a service's answer would not be.
  Invoke(0, [this, callback, gdpr, dispForm] { Report(callback, gdpr, dispForm); });
}

void GoogleUmpController::UpdateConsentInformation(onUmpComplete callback) {
  m_OnDispConsentForm = false;
  eng::ConsentService* service = world().consent;
  if (!service) {
    // No consent service in this run: no rules to follow, nothing to offer.
    ReportLater(callback, NO_GDPR, UN_DISP_CONSENT_FORM);
    return;
  }
  if (m_OnReset) service->Reset();
  eng::ConsentRequest request;
  request.debugGeographyEEA = m_OnEEA;
  request.testDeviceIds = {m_TestDeviceId};
  request.tagForUnderAgeOfConsent = false;
  // The answer arrives on the service's thread; everything after it runs on the frame loop.
  auto done = [this, callback](std::string error) {
    if (!error.empty()) {
      eng::log::Error("Consent information update failed: {}", error);
      Report(callback, GDPR, UN_DISP_CONSENT_FORM);
      return;
    }
    eng::ConsentService* s = world().consent;
    if (s && s->IsConsentFormAvailable()) {
      LoadConsentForm(callback);
    } else {
      eng::log::Info("*** NO FORM ***");
      Report(callback, NO_GDPR, UN_DISP_CONSENT_FORM);
    }
  };
  service->RequestConsentInfoUpdate(request, [hop = OnFrameLoopWith(*this, done)](const eng::ConsentError* e) {
    hop(e ? (e->message.empty() ? std::string("error ") + std::to_string(e->code) : e->message) : std::string());
  });
}

void GoogleUmpController::LoadConsentForm(onUmpComplete callback) {
  eng::ConsentService* service = world().consent;
  if (!service) return ReportLater(callback, GDPR, UN_DISP_CONSENT_FORM);
  auto done = [this, callback](std::shared_ptr<eng::ConsentForm> form, std::string error) {
    if (!form) {
      eng::log::Error("Consent form could not be loaded: {}", error);
      Report(callback, GDPR, UN_DISP_CONSENT_FORM);
      return;
    }
    _consentForm = std::move(form);
    eng::ConsentService* s = world().consent;
    const eng::ConsentStatus status = s ? s->Status() : eng::ConsentStatus::Unknown;
    eng::log::Info("Consent status: {}", eng::ConsentStatusName(status));
    switch (status) {
      case eng::ConsentStatus::Required: ShowConsentForm(callback); break;
      case eng::ConsentStatus::NotRequired: Report(callback, NO_GDPR, UN_DISP_CONSENT_FORM); break;
      case eng::ConsentStatus::Obtained:
        // Right after a dismissal the report has gone out already.
        if (!m_OnDispConsentForm) Report(callback, GDPR, DISP_CONSENT_FORM);
        break;
      case eng::ConsentStatus::Unknown: Report(callback, GDPR, UN_DISP_CONSENT_FORM); break;
    }
  };
  service->LoadConsentForm([hop = OnFrameLoopWith(*this, done)](std::shared_ptr<eng::ConsentForm> form,
                                                         const eng::ConsentError* e) {
    hop(std::move(form), e ? e->message : std::string());
  });
}

void GoogleUmpController::ShowConsentForm(onUmpComplete callback) {
  m_OnDispConsentForm = false;
  if (!_consentForm) {
    // Consent rules were assumed because the service could not be reached: there is
    // no form to show, and the caller must not wait for ever.
    eng::log::Warn("Consent form: none loaded");
    ReportLater(callback, GDPR, UN_DISP_CONSENT_FORM);
    return;
  }
  auto done = [this, callback](std::string error) {
    if (!error.empty()) {
      eng::log::Error("Consent form failed: {}", error);
      Report(callback, GDPR, UN_DISP_CONSENT_FORM);
      return;
    }
    m_OnDispConsentForm = true;
    Report(callback, GDPR, DISP_CONSENT_FORM);
    // A fresh form for the next show; if its status is obtained it reports nothing.
    LoadConsentForm(callback);
  };
  auto form = _consentForm;
  form->Show([hop = OnFrameLoopWith(*this, done)](const eng::ConsentError* e) { hop(e ? e->message : std::string()); });
}

}  // namespace game
