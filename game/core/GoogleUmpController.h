#pragma once

#include <functional>

#include "engine/Component.h"

namespace game {

/// The consent step before ads (on the "AdController" object). This build has no
/// consent service: the stand-in reports that no consent rules apply and that no
/// privacy-options entry is needed, after the request has returned (at the next
/// scheduler tick), so start-up always completes. A real consent service replaces
/// the body of UpdateConsentInformation and keeps its contract.
class GoogleUmpController : public eng::Component {
  ENG_COMPONENT(GoogleUmpController, eng::Component)
 public:
  /// Completion of the consent step: whether consent rules apply to this user and
  /// whether the title must offer a privacy-options entry.
  using ConsentCallback = std::function<void(bool onGDPR, bool onDispConsentForm)>;

  /// Asks for the current consent information; `done` is called exactly once, never
  /// inside this call (at the next scheduler tick), unless this object is
  /// destroyed first. A null `done` is ignored.
  void UpdateConsentInformation(ConsentCallback done);
};

}  // namespace game
