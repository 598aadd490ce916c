/*
 * Keeps one app-open ad loaded and shows it on request while it is still fresh. LoadAd drops the
 * old ad and asks for a new one, whose arrival sets the expiry time and hooks up the events.
 * Closing a shown ad calls LoadAd again, which keeps the cycle going.
 */
#include "game/ads/AdmobAppOpenAdManager.h"

#include "engine/AdNetwork.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/FrameLoop.h"

namespace game {

using AO = AdmobAppOpenAdManager;

const eng::TypeInfo& AdmobAppOpenAdManager::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AdmobAppOpenAdManager>(
      "AdmobAppOpenAdManager", {}, {ENG_FIELD(AO, m_Android_AppOpen_adUnitId), ENG_FIELD(AO, m_iOS_AppOpen_adUnitId)});
  return t;
}

void AdmobAppOpenAdManager::OnCreate() { adUnitId = m_Android_AppOpen_adUnitId; }

double AdmobAppOpenAdManager::Now() const { return world().clock().realtimeSinceStartup; }

void AdmobAppOpenAdManager::LoadAd() {
  eng::AdNetwork* net = world().adNetwork;
  if (!net) return;
  if (appOpenAd) {
    appOpenAd->Destroy();
    appOpenAd.reset();
  }
  auto loaded = [this](std::shared_ptr<eng::FullScreenAd> ad, std::string error) {
    if (!ad) {
      eng::log::Error("app open ad failed to load an ad with error : {}", error);
      return;
    }
    // Counted from arrival, not from the request: an ad that arrives at 100 s expires at 14500 s.
    appOpenExpireTime = Now() + kExpireSeconds;
    appOpenAd = ad;
    eng::FullScreenAdEvents events;
    events.paid = OnFrameLoopWith(*this, [](eng::AdValue v) {
      eng::log::Info("App open ad paid {} {}.", v.valueMicros, v.currencyCode);
    });
    events.impression = OnFrameLoop(*this, [] { eng::log::Info("App open ad recorded an impression."); });
    events.clicked = OnFrameLoop(*this, [] { eng::log::Info("App open ad recorded a click."); });
    events.opened = OnFrameLoop(*this, [] { eng::log::Info("App open ad opened."); });
    events.failedToShow = OnFrameLoopWith(*this, [](eng::AdError e) {
      eng::log::Error("App open ad failed to show with error: {}", e.message);
    });
    events.closed = OnFrameLoop(*this, [this] {
      eng::log::Info("App open ad closed.");
      // A shown ad is spent, so LoadAd destroys it and fetches its successor.
      LoadAd();
    });
    ad->SetEvents(std::move(events));
  };
  net->Load(eng::AdFormat::AppOpen, adUnitId, eng::AdRequest{},
            [hop = OnFrameLoopWith(*this, loaded)](std::shared_ptr<eng::FullScreenAd> ad, const eng::AdError* e) {
              hop(std::move(ad), e ? e->message : std::string());
            });
}

void AdmobAppOpenAdManager::ShowAdIfAvailable() {
  // Strict, so an ad is stale at the very second it expires. After a failed load there is no ad,
  // and the last branch below tries again.
  const bool fresh = Now() < appOpenExpireTime;
  if (appOpenAd && appOpenAd->CanShow() && fresh) {
    appOpenAd->Show();
  } else if (appOpenAd && fresh) {
    // Loaded but not showable now (already on screen): wait for its close.
  } else {
    LoadAd();
  }
}

}  // namespace game
