/*
 * Holds at most one banner and replaces it on each request. A failed load starts a sequence that
 * waits for the network and then makes a fresh request, whose own failure starts the next
 * sequence.
 */
#include "game/ads/AdmobBanner.h"

#include "engine/AdNetwork.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SimulatedAds.h"
#include "engine/World.h"
#include "game/ads/FrameLoop.h"
#include "game/core/ApplicationController.h"

namespace game {

namespace {
constexpr float kRetrySeconds = 10;
}

const eng::TypeInfo& AdmobBanner::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AdmobBanner>(
      "AdmobBanner", {},
      {ENG_FIELD(AdmobBanner, m_Android_Banner_adUnitId), ENG_FIELD(AdmobBanner, m_iOS_Banner_adUnitId),
       ENG_FIELD(AdmobBanner, m_TestAdUnitId), ENG_FIELD(AdmobBanner, m_TestAdUnitIdiOS)});
  return t;
}

void AdmobBanner::OnCreate() {
  if (m_TestAdUnitId.empty()) m_TestAdUnitId = eng::SimulatedAds::kTestBannerUnit;
  if (m_TestAdUnitIdiOS.empty()) m_TestAdUnitIdiOS = eng::SimulatedAds::kTestBannerUnit;
}

// Read at each request, so a change of OnAdsTest takes effect with the next banner.
std::string AdmobBanner::UnitId() const {
  return ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_Banner_adUnitId;
}

void AdmobBanner::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  // Makes a second call do nothing.
  bannerView.reset();
}

void AdmobBanner::RequestBanner() {
  eng::AdNetwork* net = world().adNetwork;
  if (!net) return;
  DestroyBanner();
  bannerView = net->CreateBanner(UnitId());
  eng::BannerEvents events;
  // Each failure starts its own retry.
  events.failedToLoad = OnFrameLoopWith(*this, [this](eng::AdError e) {
    eng::log::Warn("Banner failed to load: {} ({})", e.message, e.code);
    StartSequence(RetryAfterFailure());
  });
  // The events are attached before Load so that an early failure still finds its handler.
  bannerView->SetEvents(std::move(events));
  bannerView->Load(eng::AdRequest{});
}

eng::Task AdmobBanner::RetryAfterFailure() {
  for (;;) {
    // Waits before the first check as well: with the network back after 14 s, the request goes out
    // at 20 s.
    co_await eng::Seconds(kRetrySeconds);
    const eng::Platform* p = world().platform;
    if (p && p->networkReachable()) {
      RequestBanner();
      // Ends here because the new request brings its own failure handler; looping on would replace
      // the banner every 10 s.
      co_return;
    }
  }
}

}  // namespace game
