#pragma once

#include "engine/Component.h"

namespace game {

/// The title's privacy-policy button (takes taps itself): opens the page at the
/// UIController's m_PrivacyPolicyUrl at once, without sound or animation. A missing
/// address is logged and the tap does nothing.
class PrivacyPolicyButton : public eng::Component {
  ENG_COMPONENT(PrivacyPolicyButton, eng::Component)
 public:
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnPrivacyPolicyButton(); }
  void OnPrivacyPolicyButton();
};

}  // namespace game
