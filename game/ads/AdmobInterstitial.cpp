/*
 * Keeps one interstitial loaded and shows it when asked. Around the ad it removes the banner and
 * stops the music; when the ad closes it loads the next one and brings the banner back. It sets
 * the static flag that AdController reads when the app returns from the background.
 */
#include "game/ads/AdmobInterstitial.h"

#include "engine/AdNetwork.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/SimulatedAds.h"
#include "engine/World.h"
#include "game/ads/AdController.h"
#include "game/ads/FrameLoop.h"
#include "game/core/ApplicationController.h"

namespace game {

const eng::TypeInfo& AdmobInterstitial::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AdmobInterstitial>(
      "AdmobInterstitial", {},
      {ENG_FIELD(AdmobInterstitial, m_Android_Interstitial_adUnitId),
       ENG_FIELD(AdmobInterstitial, m_iOS_Interstitial_adUnitId), ENG_FIELD(AdmobInterstitial, m_TestAdUnitId),
       ENG_FIELD(AdmobInterstitial, m_TestAdUnitIdiOS)});
  return t;
}

// Test units are filled in only where the scene left them empty, so a configured one wins.
void AdmobInterstitial::OnCreate() {
  if (m_TestAdUnitId.empty()) m_TestAdUnitId = eng::SimulatedAds::kTestInterstitialUnit;
  if (m_TestAdUnitIdiOS.empty()) m_TestAdUnitIdiOS = eng::SimulatedAds::kTestInterstitialUnit;
}

std::string AdmobInterstitial::UnitId() const {
  return ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_Interstitial_adUnitId;
}

void AdmobInterstitial::LoadInterstitial() {
  eng::AdNetwork* net = world().adNetwork;
  if (!net) return;
  // From here until the new ad arrives nothing is loaded, and ShowInterstitial does nothing but
  // clear the flag.
  if (interstitial) {
    interstitial->Destroy();
    interstitial.reset();
  }
  auto loaded = [this](std::shared_ptr<eng::FullScreenAd> ad, std::string error) {
    if (!ad) {
      // No retry until the next natural load (after the next interstitial closes).
      eng::log::Warn("Interstitial failed to load: {}", error);
      return;
    }
    interstitial = ad;
    eng::FullScreenAdEvents events;
    events.closed = OnFrameLoop(*this, [this] {
      // The closed ad cannot serve again, so it is released before the next load; the test covers
      // one already dropped.
      if (interstitial) interstitial->Destroy();
      interstitial.reset();
      LoadInterstitial();
      if (auto* ac = object().GetComponent<AdController>()) ac->DispAdBanner();
    });
    ad->SetEvents(std::move(events));
  };
  net->Load(eng::AdFormat::Interstitial, UnitId(), eng::AdRequest{},
            [hop = OnFrameLoopWith(*this, loaded)](std::shared_ptr<eng::FullScreenAd> ad, const eng::AdError* e) {
              hop(std::move(ad), e ? e->message : std::string());
            });
}

void AdmobInterstitial::ShowInterstitial() {
  // Cleared before the early return, so a call that shows nothing does not suppress the next
  // app-open ad.
  AdController::onShowBackGroud = false;
  if (!interstitial || !interstitial->CanShow()) return;
  // Set before Show so that it already stands when the app is paused for the ad and resumed.
  AdController::onShowBackGroud = true;
  if (auto* ac = object().GetComponent<AdController>()) ac->DeleteAdBanner();
  SendTag("GameController", "StopMusic");
  interstitial->Show();
}

}  // namespace game
