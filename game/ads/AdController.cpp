/*
 * Ties the ad formats on one object together and turns the game's messages into calls on them.
 * InitAdProc starts the network, and its completion callback makes the first load of each format.
 * The static onShowBackGroud links showing an ad to OnApplicationPause, so that returning from the
 * game's own ad does not bring up an app-open ad.
 */
#include "game/ads/AdController.h"

#include "engine/AdNetwork.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/ads/AdmobAppOpenAdManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/FrameLoop.h"
#include "game/core/Const.h"

namespace game {

namespace {
// Compared with strict less-than on both sides: 900 x 999 is small, 1000 x 600 is not.
constexpr int kSmallScreenSide = 1000;
}

const eng::TypeInfo& AdController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AdController>(
      "AdController",
      {ENG_MSG(AdController, InitAdProc), ENG_MSG(AdController, ShowMovieAds),
       ENG_MSG(AdController, ShowMovieAdsForAnswer), ENG_MSG(AdController, ShowMovieAdsForScreenShot),
       ENG_MSG(AdController, ShowMovieInterstitialAds), ENG_MSG(AdController, DeleteAdBanner),
       ENG_MSG(AdController, DispAdBanner), ENG_MSG(AdController, OnApplicationPause)});
  return t;
}

AdController* AdController::Find(const eng::World& world) {
  eng::Object* o = world.bus().FindByTag("AdController");
  return o ? o->GetComponent<AdController>() : nullptr;
}

// Without a platform the screen does not count as small.
bool AdController::SmallScreen(const eng::World& world) {
  const eng::Platform* p = world.platform;
  return p && p->screenWidth() < kSmallScreenSide && p->screenHeight() < kSmallScreenSide;
}

// The flag is static and would otherwise keep its value from an earlier controller.
void AdController::OnCreate() { m_OnInitAds = false; }

void AdController::InitAdProc() {
  eng::AdNetwork* net = world().adNetwork;
  if (!net) {
    eng::log::Info("Ads: no ad network in this run");
    return;
  }
  net->SetPauseAppWhileShowing(true);
  // Takes the same path as the OnApplicationPause message, so both sources follow one rule.
  net->SetAppPauseListener(OnFrameLoopWith(*this, [this](bool paused) { OnApplicationPause(paused); }));
  net->Initialize(OnFrameLoop(*this, [this] {
    m_OnInitAds = true;
    eng::log::Info("Ads: network initialised");
    if (!SmallScreen(world()))
      if (auto* b = object().GetComponent<AdmobBanner>()) b->RequestBanner();
    if (auto* i = object().GetComponent<AdmobInterstitial>()) i->LoadInterstitial();
    if (auto* r = object().GetComponent<AdmobRewardedVideo>()) r->RequestRewardedVideo();
    if (auto* a = object().GetComponent<AdmobAppOpenAdManager>()) a->LoadAd();
  }));
}

// Clears the flag first because Play sets it only when an ad really goes on screen; if Play opens
// a board instead, the next return may show an app-open ad.
void AdController::ShowMovieAds() {
  onShowBackGroud = false;
  if (auto* r = object().GetComponent<AdmobRewardedVideo>()) r->Play(Const::RewardedVideoType::HINT);
}

void AdController::ShowMovieAdsForAnswer() {
  onShowBackGroud = false;
  if (auto* r = object().GetComponent<AdmobRewardedVideo>()) r->Play(Const::RewardedVideoType::ANSWER);
}

void AdController::ShowMovieAdsForScreenShot() {
  onShowBackGroud = false;
  if (auto* r = object().GetComponent<AdmobRewardedVideo>()) r->Play(Const::RewardedVideoType::SCREEN_SHOT);
}

void AdController::ShowMovieInterstitialAds() {
  if (auto* i = object().GetComponent<AdmobInterstitial>()) {
    // ShowInterstitial clears the flag itself, so only the other branch has to.
    i->ShowInterstitial();
  } else {
    onShowBackGroud = false;
  }
}

void AdController::DeleteAdBanner() {
  if (SmallScreen(world())) return;
  if (auto* b = object().GetComponent<AdmobBanner>()) b->DestroyBanner();
}

void AdController::DispAdBanner() {
  if (SmallScreen(world())) return;
  if (auto* b = object().GetComponent<AdmobBanner>()) b->RequestBanner();
}

void AdController::OnApplicationPause(bool paused) {
  if (paused) return;
  // The flag covers one return: after a rewarded video the first return clears it and stops here,
  // and the second reaches the app-open ad.
  if (onShowBackGroud) {
    onShowBackGroud = false;
    return;
  }
  if (auto* a = object().GetComponent<AdmobAppOpenAdManager>()) a->ShowAdIfAvailable();
}

}  // namespace game
