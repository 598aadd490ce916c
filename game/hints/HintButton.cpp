/*
 * Takes a tap, punches the picture and then asks UIController for a board. The tap comes in
 * through OnTap or as the message OnHintButton, and both pass the same guard.
 */
#include "game/hints/HintButton.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& HintButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintButton>(
      "HintButton", {ENG_MSG(HintButton, OnHintButton)}, {ENG_FIELD(HintButton, m_HintImageObj)});
  return t;
}

void HintButton::OnHintButton() {
  if (AC::onMoveLock || m_OnButton) return;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound", {}, eng::SendOption::ReceiverOptional);
  // Only the callback clears this, so the button stays deaf until the punch has finished and the
  // board was requested.
  m_OnButton = true;
  eng::Object* image = m_HintImageObj ? m_HintImageObj.get() : &object();
  PunchThen(*this, image, 0.5f, [this] {
    // The build and debug flags are read after the punch, so a change during it still counts.
    const eng::Platform* p = world().platform;
    if ((p && p->isDevelopmentBuild()) || AC::onDebugMode) {
      SendTag("UIController", "DispHintBoard");
    } else {
      SendTag("UIController", "DispWatchAdsBoard");
    }
    m_OnButton = false;
  });
}

}  // namespace game
