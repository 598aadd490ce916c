/*
 * Handles the two buttons of the clear face. A tap sets the shared busy flag, plays the tap sound
 * and leaves the real action to a callback that PunchThen runs after its delay.
 */
#include "game/ui/ClearButtonObj.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr float kTitleAfterAd = 0.5f;
}

const eng::TypeInfo& ClearButtonObj::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ClearButtonObj>(
      "ClearButtonObj", {ENG_MSG(ClearButtonObj, OnGoTitleButton), ENG_MSG(ClearButtonObj, OnReviewButton)},
      {ENG_FIELD(ClearButtonObj, m_TitleImageObj), ENG_FIELD(ClearButtonObj, m_ReviewImageObj),
       ENG_FIELD(ClearButtonObj, m_OnButton), ENG_FIELD(ClearButtonObj, m_OnReviewButton)});
  return t;
}

void ClearButtonObj::OnEnable() {
  m_OnButton = false;
  m_OnReviewButton = false;
}

void ClearButtonObj::OnGoTitleButton() {
  // Taps during the punch or the wait for the title are dropped, so the title is requested once
  // per showing.
  if (m_OnButton) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  PunchThen(*this, m_TitleImageObj.get(), 0.5f, [this] {
    const eng::Platform* p = world().platform;
    // Without a platform only onDebugMode can skip the interstitial.
    if ((p && p->isDevelopmentBuild()) || ApplicationController::onDebugMode) {
      SendTag("UIController", "DispTitle");
      return;
    }
    SendTag("UIController", "DispAdInterstitial");
    // The title follows on a fixed timer started when the interstitial is requested, not on a
    // signal that it has closed.
    Invoke(kTitleAfterAd, [this] { SendTag("UIController", "DispTitle"); });
  });
}

void ClearButtonObj::OnReviewButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  m_OnReviewButton = true;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  PunchThen(*this, m_ReviewImageObj.get(), 0.5f, [this] {
    const UIController* ui = UIController::Find(world());
    if (!ui || ui->m_GooglePlayUrl.empty()) {
      eng::log::Warn("ClearButtonObj: no store address is set on the UIController");
    } else if (world().platform) {
      world().platform->OpenURL(ui->m_GooglePlayUrl);
    }
    // Released on every path, also when no address is set, so both buttons react again; the title
    // button keeps the flag set instead.
    m_OnButton = false;
  });
}

}  // namespace game
