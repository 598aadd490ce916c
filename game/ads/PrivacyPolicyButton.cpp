/*
 * Answers a tap by reading the address from the UIController and passing it to the platform.
 */
#include "game/ads/PrivacyPolicyButton.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/ui/UIController.h"

namespace game {

const eng::TypeInfo& PrivacyPolicyButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<PrivacyPolicyButton>("PrivacyPolicyButton", {ENG_MSG(PrivacyPolicyButton, OnPrivacyPolicyButton)});
  return t;
}

void PrivacyPolicyButton::OnPrivacyPolicyButton() {
  // Looked up at each tap and not kept, so no pointer can outlive the controller and a changed
  // address counts at once.
  const UIController* ui = UIController::Find(world());
  if (!ui || ui->m_PrivacyPolicyUrl.empty()) {
    eng::log::Warn("PrivacyPolicyButton: no privacy-policy address is set on the UIController");
    return;
  }
  if (world().platform) world().platform->OpenURL(ui->m_PrivacyPolicyUrl);
}

}  // namespace game
