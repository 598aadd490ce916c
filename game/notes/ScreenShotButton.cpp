/*
 * Turns taps on the camera button and on the ad gate into messages for the controllers behind
 * them. A camera tap is sent on to ScreenShotController, which opens either the note board or the
 * gate. When it opens the gate it also sends one of the two term messages, which choose the text.
 * Confirming asks AdController for the video and removes the gate.
 */
#include "game/notes/ScreenShotButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/ads/AdController.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/core/Localize.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& ScreenShotButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<ScreenShotButton>("ScreenShotButton", {ENG_MSG(ScreenShotButton, OnScreenShotButton)});
  return t;
}

void ScreenShotButton::OnScreenShotButton() {
  if (AC::onMoveLock || m_OnButton) return;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound", {}, eng::SendOption::ReceiverOptional);
  // Set before the punch starts, so a second tap during the animation cannot send the message
  // twice. onMoveLock is tested at the tap only, not again when the punch ends.
  m_OnButton = true;
  PunchThen(*this, &object(), 0.5f, [this] {
    SendTag("ScreenShotController", "OnScreenShotButton");
    m_OnButton = false;
  });
}

const eng::TypeInfo& GameScreenShotCanvas::StaticType() {
  using G = GameScreenShotCanvas;
  static const eng::TypeInfo t = eng::MakeType<G>(
      "GameScreenShotCanvas", {}, {ENG_FIELD(G, m_ButtonPos), ENG_FIELD(G, m_ButtonPos34), ENG_FIELD(G, m_ButtonPos919)});
  return t;
}

void GameScreenShotCanvas::OnEnable() {
  eng::Object* button = object().FindChild("ScreenShotButton");
  // The order decides when more than one flag is set: the 3:4 and 41:59 position wins over the
  // 9:19.5 one.
  if (AC::onAspect34 || AC::onAspect4159)
    helpers::SetLocalPos(button, m_ButtonPos34);
  else if (AC::onAspect919)
    helpers::SetLocalPos(button, m_ButtonPos919);
  else
    helpers::SetLocalPos(button, m_ButtonPos);
}

const eng::TypeInfo& WatchAdsScreenShotBoard::StaticType() {
  using W = WatchAdsScreenShotBoard;
  static const eng::TypeInfo t = eng::MakeType<W>(
      "WatchAdsScreenShotBoard",
      {ENG_MSG(W, SetTermScreenShot), ENG_MSG(W, SetTermThumbnailUnlock), ENG_MSG(W, OnCheckButton),
       ENG_MSG(W, OnCloseButton)},
      {ENG_FIELD(W, m_CheckButtonObj), ENG_FIELD(W, m_CloseButtonObj)});
  return t;
}

void WatchAdsScreenShotBoard::SetTerm(const char* term) {
  eng::Object* text = object().FindChild("Text");
  // A gate without a "Text" child, or whose child has no Localize, keeps the text of its template.
  if (auto* l = text ? text->GetComponent<Localize>() : nullptr) l->SetTerm(term);
}

namespace {
// The two texts the gate shows: for a capture slot, or for unlocking the thumbnails.
constexpr const char* kScreenShotTerm = "WatchAdsScreenShot";
constexpr const char* kThumbnailUnlockTerm = "WatchAdsSSThumbnailUnlock";
}  // namespace

void WatchAdsScreenShotBoard::SetTermScreenShot() { SetTerm(kScreenShotTerm); }
void WatchAdsScreenShotBoard::SetTermThumbnailUnlock() { SetTerm(kThumbnailUnlockTerm); }

// Reports the same constants that the two SetTerm messages use, because these terms are chosen in
// code and are not held in a content field.
void WatchAdsScreenShotBoard::ListLinks(eng::ContentLinks& out) const {
  out.NamesText("gate text", link::kTerm, kScreenShotTerm);
  out.NamesText("gate text", link::kTerm, kThumbnailUnlockTerm);
}

void WatchAdsScreenShotBoard::OnCheckButton() {
  if (!TakeTap()) return;
  PunchThen(*this, m_CheckButtonObj.get(), 0.5f, [this] {
    // Tested after the punch, not at the tap, so a network that came up during the animation
    // already counts.
    if (AdController::m_OnInitAds) {
      SendTag("AdController", "ShowMovieAdsForScreenShot");
      world().Destroy(&object());
    } else {
      // The network is not up yet: the player may try again in a moment.
      m_OnButton = false;
    }
  });
}

void WatchAdsScreenShotBoard::OnCloseButton() { CloseStep(m_CloseButtonObj.get()); }

}  // namespace game
