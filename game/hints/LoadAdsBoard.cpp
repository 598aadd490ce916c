/*
 * Moves the board between its messages while a rewarded video is awaited. The three DispMessage
 * entry points first call Reset, which clears the previous state and stores the video type, then
 * choose the no-network or loading display. A load already under way is polled in Update, while a
 * fresh request reports back by message; both routes meet in RewardedAdLoaded and
 * RewardedAdFailedToLoad. Success sends the play message for the stored type and destroys the
 * board, and failure offers a retry that starts again with the same type. m_OnButton blocks
 * further taps while one is being handled.
 */
#include "game/hints/LoadAdsBoard.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/GoogleUmpController.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

using LB = LoadAdsBoard;
namespace h = helpers;

const eng::TypeInfo& LoadAdsBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<LoadAdsBoard>(
      "LoadAdsBoard",
      {ENG_MSG(LB, DispMessageNotConnect), ENG_MSG(LB, DispMessageAdLoading), ENG_MSG(LB, DispMessageFailToLoad),
       ENG_MSG(LB, RewardedAdLoaded), ENG_MSG(LB, RewardedAdFailedToLoad), ENG_MSG(LB, OnRetryButton),
       ENG_MSG(LB, OnCloseButton), ENG_MSG(LB, OnConsentFormButton)},
      {ENG_FIELD(LB, m_OnButton)});
  return t;
}

void LoadAdsBoard::OnCreate() {
  eng::Object& o = object();
  m_CloseImageObj = eng::ObjectRef(o.Find("CloseButton/CloseImage"));
  m_MessageErrorObj = eng::ObjectRef(o.Find("MessageError"));
  m_MessageOffNetObj = eng::ObjectRef(o.Find("MessageOffNet"));
  m_MessageLoadAdsObj = eng::ObjectRef(o.Find("MessageLoadAds"));
  m_TextWiFiObj = eng::ObjectRef(o.Find("MessageLoadAds/TextWifi"));
  m_RetryButtonObj = eng::ObjectRef(o.Find("RetryButton"));
  m_FrameImageObj = eng::ObjectRef(o.Find("RetryButton/FrameImage"));
  m_MessageGDPRObj = eng::ObjectRef(o.Find("MessageGDPR"));
}

// A world without a platform counts as offline.
bool LoadAdsBoard::Reachable() const {
  const eng::Platform* p = world().platform;
  return p && p->networkReachable();
}

// Hides the messages and the retry button and stops polling, so each state only turns on what it
// shows. TextWifi sits below MessageLoadAds and is set again by ShowLoading.
void LoadAdsBoard::Reset(int type) {
  m_VideoType = type;
  for (eng::ObjectRef* r : {&m_MessageErrorObj, &m_MessageOffNetObj, &m_MessageLoadAdsObj, &m_MessageGDPRObj,
                            &m_RetryButtonObj})
    h::SetActive(r->get(), false);
  m_OnCheckAdLoading = false;
  SetTicking(false);
}

void LoadAdsBoard::ShowNoNetwork() {
  h::SetActive(m_MessageOffNetObj.get(), true);
  h::SetActive(m_RetryButtonObj.get(), true);
  // A failure with the consent note may have left the button at y -235, so the height is set again
  // here.
  h::SetLocalPos(m_RetryButtonObj.get(), {0, -176, 0});
}

void LoadAdsBoard::ShowLoading() {
  h::SetActive(m_MessageLoadAdsObj.get(), true);
  h::SetActive(m_MessageGDPRObj.get(), ApplicationController::onGDPR);
  h::SetActive(m_TextWiFiObj.get(), !ApplicationController::onGDPR);
}

void LoadAdsBoard::DispMessageNotConnect(int type) {
  Reset(type);
  ShowNoNetwork();
  m_OnButton = false;
}

void LoadAdsBoard::DispMessageAdLoading(int type) {
  Reset(type);
  if (Reachable()) {
    ShowLoading();
    m_OnCheckAdLoading = true;
    SetTicking(true);
  } else {
    ShowNoNetwork();
    m_OnButton = false;
  }
}

void LoadAdsBoard::DispMessageFailToLoad(int type) {
  Reset(type);
  if (Reachable()) {
    ShowLoading();
    // Polling stays off after Reset, since this request's outcome arrives as a message.
    SendTag("AdController", "RequestRewardedVideoFromLoadAdsBoard");
  } else {
    ShowNoNetwork();
    m_OnButton = false;
  }
}

void LoadAdsBoard::Update(float) {
  if (!m_OnCheckAdLoading) return;
  // Loaded is tested first and wins if both flags are set; with neither, the board keeps waiting.
  // Polling ends before the call, so an outcome is handled once.
  if (AdmobRewardedVideo::m_OnAdLoaded) {
    m_OnCheckAdLoading = false;
    SetTicking(false);
    RewardedAdLoaded();
  } else if (AdmobRewardedVideo::m_OnFailToLoad) {
    m_OnCheckAdLoading = false;
    SetTicking(false);
    RewardedAdFailedToLoad();
  }
}

void LoadAdsBoard::RewardedAdLoaded() {
  switch (m_VideoType) {
    case Const::RewardedVideoType::HINT: SendTag("AdController", "ShowMovieAds"); break;
    case Const::RewardedVideoType::ANSWER: SendTag("AdController", "ShowMovieAdsForAnswer"); break;
    case Const::RewardedVideoType::SCREEN_SHOT: SendTag("AdController", "ShowMovieAdsForScreenShot"); break;
    default: break;
  }
  world().Destroy(&object());
}

void LoadAdsBoard::RewardedAdFailedToLoad() {
  h::SetActive(m_MessageErrorObj.get(), true);
  h::SetActive(m_RetryButtonObj.get(), true);
  h::SetActive(m_MessageOffNetObj.get(), false);
  h::SetActive(m_MessageLoadAdsObj.get(), false);
  eng::Object* error = m_MessageErrorObj.get();
  eng::Object* image = error ? error->FindChild("Image") : nullptr;
  eng::Object* text = error ? error->FindChild("Text") : nullptr;
  const bool gdpr = ApplicationController::onGDPR;
  // The consent note needs the room: the text moves up and the retry button down.
  h::SetActive(m_MessageGDPRObj.get(), gdpr);
  // The picture gives way to the note. Both cases set every position, so a later failure without
  // the note undoes the shift.
  h::SetActive(image, !gdpr);
  h::SetLocalPos(text, gdpr ? eng::Vec3{0, 300, 0} : eng::Vec3{0, 48, 0});
  h::SetLocalPos(m_RetryButtonObj.get(), gdpr ? eng::Vec3{0, -235, 0} : eng::Vec3{0, -176, 0});
  m_OnButton = false;
}

void LoadAdsBoard::OnRetryButton() {
  if (!TakeTap()) return;
  PunchThen(*this, m_FrameImageObj.get(), 0.2f, [this] {
    // Released before the reload because its loading branch leaves m_OnButton alone; a lock still
    // held would make OnConsentFormButton ignore taps.
    m_OnButton = false;
    DispMessageFailToLoad(m_VideoType);
  });
}

void LoadAdsBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

void LoadAdsBoard::OnConsentFormButton() {
  if (m_OnButton) return;
  eng::Object* ad = world().bus().FindByTag("AdController");
  auto* ump = ad ? ad->GetComponent<GoogleUmpController>() : nullptr;
  if (!ump) {
    eng::log::Error("LoadAdsBoard: no GoogleUmpController on the object tagged \"AdController\"");
    return;
  }
  // Taken only once the controller is found, so a failed lookup leaves the buttons usable.
  m_OnButton = true;
  // The form can outlive the board, so the callback tests the reference before touching a member.
  // Its two results are not used.
  ump->ShowConsentForm([this, self = eng::ObjectRef(&object())](bool, bool) {
    if (self) m_OnButton = false;
  });
}

}  // namespace game
