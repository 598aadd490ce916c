/*
 * Turns a tap into one request to the consent controller and stays busy until the report comes
 * back.
 */
#include "game/ads/GDPRConsentFormButton.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/ads/GoogleUmpController.h"

namespace game {

const eng::TypeInfo& GDPRConsentFormButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<GDPRConsentFormButton>(
      "GDPRConsentFormButton", {ENG_MSG(GDPRConsentFormButton, OnConsentFormButton)},
      {ENG_FIELD(GDPRConsentFormButton, m_OnButton)});
  return t;
}

void GDPRConsentFormButton::OnConsentFormButton() {
  if (m_OnButton) return;
  eng::Object* ad = world().bus().FindByTag("AdController");
  auto* ump = ad ? ad->GetComponent<GoogleUmpController>() : nullptr;
  if (!ump) {
    eng::log::Error("GDPRConsentFormButton: no GoogleUmpController on the object tagged \"AdController\"");
    return;
  }
  // Set only once a controller is found, so a tap that failed above can be repeated.
  m_OnButton = true;
  // The report comes later, when the button may be gone, so the reference is tested before the
  // member is touched.
  ump->ShowConsentForm([this, self = eng::ObjectRef(&object())](bool, bool) {
    if (self) m_OnButton = false;
  });
}

}  // namespace game
