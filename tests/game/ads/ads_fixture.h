/*
 * Builds a game world whose ad components run against one simulated object that is both the ad
 * network and the consent service. Messages the components send to the three tagged recorder
 * objects land in one static list, which Count reads and which each new AdsWorld empties, so two
 * worlds alive at once would mix their records. Frames run only through Step and the helpers built
 * on it. A test normally calls InitAndLoad, acts on a component, runs some frames and then looks
 * at the list.
 */
#pragma once

// A world with the real ad layer on the "AdController" object, served by the simulated
// network (its worker thread included), and recorders in place of the controllers
// the ad layer talks to.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "engine/SimulatedAds.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/ads/AdController.h"
#include "game/ads/AdmobAppOpenAdManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/GoogleUmpController.h"
#include "game/core/Register.h"
#include "support/log_capture.h"

namespace adstest {

/// Every message an AdsRecorder received, as "<object name>:<message>[ arg]".
inline std::vector<std::string>& Received() {
  static std::vector<std::string> r;
  return r;
}

inline int Count(std::string_view entry) {
  int n = 0;
  // Matches whole entries, argument included: "UIController:NotConnect 2" is not counted for
  // "UIController:NotConnect".
  for (const auto& e : Received()) n += e == entry ? 1 : 0;
  return n;
}

class AdsRecorder : public eng::Component {
  ENG_COMPONENT(AdsRecorder, eng::Component)
 public:
  // The object's name comes first because one message may reach several recorders: StopMusic at
  // two of them gives two different entries.
  void Note(std::string_view m) { Received().push_back(object().name() + ":" + std::string(m)); }
  void StopMusic() { Note("StopMusic"); }
  void PlayMusic() { Note("PlayMusic"); }
  void DispHintBoard() { Note("DispHintBoard"); }
  void DispAnswerBoard() { Note("DispAnswerBoard"); }
  void UnlockScreenShot() { Note("UnlockScreenShot"); }
  void RewardedAdLoaded() { Note("RewardedAdLoaded"); }
  void RewardedAdFailedToLoad() { Note("RewardedAdFailedToLoad"); }
  void DispLoadAdsAdsBoardNotConnect(int t) { Note("NotConnect " + std::to_string(t)); }
  void DispLoadAdsAdsBoardFailToLoad(int t) { Note("FailToLoad " + std::to_string(t)); }
  void DispLoadAdsAdsBoardAdLoading(int t) { Note("AdLoading " + std::to_string(t)); }
};

inline const eng::TypeInfo& AdsRecorder::StaticType() {
  using R = AdsRecorder;
  static const eng::TypeInfo t = eng::MakeType<AdsRecorder>(
      "AdsTestRecorder",
      {ENG_MSG(R, StopMusic), ENG_MSG(R, PlayMusic), ENG_MSG(R, DispHintBoard), ENG_MSG(R, DispAnswerBoard),
       ENG_MSG(R, UnlockScreenShot), ENG_MSG(R, RewardedAdLoaded), ENG_MSG(R, RewardedAdFailedToLoad),
       ENG_MSG(R, DispLoadAdsAdsBoardNotConnect), ENG_MSG(R, DispLoadAdsAdsBoardFailToLoad),
       ENG_MSG(R, DispLoadAdsAdsBoardAdLoading)});
  return t;
}

struct AdsWorld {
  explicit AdsWorld(eng::SimulatedAdsSettings s = {}, int screenW = 1080, int screenH = 1920)
      : ads(std::make_unique<eng::SimulatedAds>(s)) {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    game::ResetProcessState();
    Received().clear();
    platform.SetScreenSize(screenW, screenH);
    // Platform and simulated network get the same reachability, so the two never disagree at the
    // start of a test.
    platform.SetNetworkReachable(s.reachable);
    world = std::make_unique<eng::World>();
    world->platform = &platform;
    world->store = store.get();
    world->adNetwork = ads.get();
    world->consent = ads.get();
    // Name and tag are the same here, so an entry in the list begins with the tag the message was
    // sent to.
    for (const char* tag : {"UIController", "GameController", "ScreenShotController"}) Tagged(tag);
    eng::Object* o = world->CreateObject("AdController");
    o->SetTag("AdController");
    banner = o->AddComponent<game::AdmobBanner>();
    interstitial = o->AddComponent<game::AdmobInterstitial>();
    rewarded = o->AddComponent<game::AdmobRewardedVideo>();
    appOpen = o->AddComponent<game::AdmobAppOpenAdManager>();
    ump = o->AddComponent<game::GoogleUmpController>();
    controller = o->AddComponent<game::AdController>();
  }
  ~AdsWorld() {
    // The network, with its worker thread, ends while the components still exist. The world then
    // goes before platform, store and ads, to which it holds plain pointers.
    ads->Shutdown();
    world.reset();
  }

  eng::Object* Tagged(const std::string& name) {
    eng::Object* o = world->CreateObject(name);
    o->SetTag(name);
    o->AddComponent<AdsRecorder>();
    return o;
  }

  void Step(int frames = 1, float dt = 1.f / 60.f) {
    for (int i = 0; i < frames; ++i) {
      world->Step(dt);
      world->EndFrame();
    }
  }
  // Adding 0.5 rounds to the nearest frame: 2 s gives 120 frames, and a product a hair under 312
  // still gives 312, not 311.
  void Seconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }

  /// Initialises the network and lets every first load arrive.
  void InitAndLoad() {
    controller->InitAdProc();
    Seconds(2);
  }

  /// Lets the ad on show run its countdown out, then closes it.
  void WatchToEnd() {
    // The extra 0.2 s is 12 frames past the countdown, so CloseAd comes after its end. The two
    // frames that follow let the closing reach the components.
    Seconds(static_cast<float>(ads->settings().adSeconds) + 0.2f);
    ads->CloseAd();
    Step(2);
  }

  eng::TestPlatform platform;
  std::unique_ptr<eng::SaveStore> store = eng::SaveStore::OpenInMemory();
  std::unique_ptr<eng::SimulatedAds> ads;
  std::unique_ptr<eng::World> world;
  game::AdmobBanner* banner = nullptr;
  game::AdmobInterstitial* interstitial = nullptr;
  game::AdmobRewardedVideo* rewarded = nullptr;
  game::AdmobAppOpenAdManager* appOpen = nullptr;
  game::GoogleUmpController* ump = nullptr;
  game::AdController* controller = nullptr;
};

}  // namespace adstest
