// The simulated ad network and consent service: answers arrive on the worker thread,
// only when the frame loop lets time pass, and follow the settings.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/SimulatedAds.h"
#include "engine/World.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// The world is given the address of ads, so member order matters: ads is declared first and
// destroyed last. The destructor shuts the service down while the world still exists.
struct SimWorld {
  explicit SimWorld(eng::SimulatedAdsSettings s = {}, std::filesystem::path folder = {}) : ads(s, folder) {
    world.adNetwork = &ads;
    world.consent = &ads;
  }
  ~SimWorld() { ads.Shutdown(); }
  // Each pass is a full frame, Step and then EndFrame. At the default dt, 60 frames make about one
  // second, which is how the tests below count delays.
  void Step(int frames = 1, float dt = 1.f / 60.f) {
    for (int i = 0; i < frames; ++i) {
      world.Step(dt);
      world.EndFrame();
    }
  }
  eng::SimulatedAds ads;
  eng::World world;
};

// The caller removes the folder at the end of its test.
std::filesystem::path Folder(const std::string& name) {
  return testsupport::MakeTempDir("obs_simads_" + name + "_");
}

}  // namespace

TEST(SimulatedAdsTest, AnswersComeOnTheWorkerAfterTheirDelayInGameTime) {
  SimWorld w;
  const auto main = std::this_thread::get_id();
  std::atomic<bool> done{false};
  std::thread::id on;
  w.ads.Load(eng::AdFormat::Rewarded, "u", {}, [&](std::shared_ptr<eng::FullScreenAd> ad, const eng::AdError* e) {
    // A plain thread id may be written here because the atomic done is stored after it; a reader
    // that sees done as true also sees the id.
    on = std::this_thread::get_id();
    done = ad && !e;
  });
  w.Step(59);  // 0.98 s: the one-second fill delay has not passed
  EXPECT_FALSE(done);
  // 61 frames make about 1.017 s, so rounding in the sum of 1/60 steps cannot leave the total just
  // under the one-second delay.
  w.Step(2);
  EXPECT_TRUE(done);
  EXPECT_NE(on, main);
}

TEST(SimulatedAdsTest, FillFailAndSilentPerFormat) {
  // An error of -1 means the callback came with a null error, and any other non-zero value is the
  // expected code.
  struct Case {
    eng::AdFill fill;
    bool reachable;
    bool ad;
    int error;  // 0: no answer at all
  };
  // The last row asks for Fill but makes the network unreachable: reachability wins over the fill
  // setting, and code 2 tells it from the 3 of a failed fill.
  for (const Case c : {Case{eng::AdFill::Fill, true, true, -1}, Case{eng::AdFill::Fail, true, false, 3},
                       Case{eng::AdFill::Silent, true, false, 0}, Case{eng::AdFill::Fill, false, false, 2}}) {
    eng::SimulatedAdsSettings s;
    s.fill[static_cast<int>(eng::AdFormat::Interstitial)] = c.fill;
    s.reachable = c.reachable;
    SimWorld w(s);
    std::atomic<int> answers{0}, code{0};
    std::atomic<bool> gotAd{false};
    w.ads.Load(eng::AdFormat::Interstitial, "u", {}, [&](std::shared_ptr<eng::FullScreenAd> ad, const eng::AdError* e) {
      ++answers;
      gotAd = ad != nullptr;
      code = e ? e->code : -1;
    });
    // Two seconds is twice the fill delay, long enough to take silence for no answer and to catch
    // a second answer in the count.
    w.Step(120);
    EXPECT_EQ(answers, c.error == 0 ? 0 : 1);
    EXPECT_EQ(gotAd, c.ad);
    if (c.error != 0) {
      EXPECT_EQ(code, c.error);
    }
  }
}

TEST(SimulatedAdsTest, ARewardedVideoWatchedToItsEndRewardsOnceAndAClosedEarlyOneNever) {
  for (bool early : {false, true}) {
    eng::SimulatedAdsSettings s;
    // The early run closes after 2 + 30 frames, about 0.53 s, and the other after 2 + 150, about
    // 2.53 s, so they fall on either side of these two seconds.
    s.adSeconds = 2;
    SimWorld w(s);
    std::shared_ptr<eng::FullScreenAd> ad;
    std::atomic<bool> loaded{false};
    w.ads.Load(eng::AdFormat::Rewarded, "u", {}, [&](std::shared_ptr<eng::FullScreenAd> a, const eng::AdError*) {
      // Keeping the shared pointer lets the ad outlive the load callback, so it can be shown later
      // from the test's thread.
      ad = a;
      loaded = true;
    });
    w.Step(61);
    ASSERT_TRUE(loaded);
    std::atomic<int> rewards{0}, opened{0}, closed{0}, paused{0}, resumed{0};
    eng::FullScreenAdEvents e;
    e.opened = [&] { ++opened; };
    e.closed = [&] { ++closed; };
    ad->SetEvents(e);
    w.ads.SetPauseAppWhileShowing(true);
    w.ads.SetAppPauseListener([&](bool p) { ++(p ? paused : resumed); });
    ad->Show([&] { ++rewards; });
    // The ad is used up as soon as Show returns, before a frame has run.
    EXPECT_FALSE(ad->CanShow());
    w.Step(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(paused, 1);
    // The game stands still behind the ad; its countdown runs all the same.
    EXPECT_TRUE(w.world.gameTimePaused());
    ASSERT_NE(w.world.FindPath("/AdOverlay/CloseButton"), nullptr);
    w.Step(early ? 30 : 150);
    // The full run is still open at 2.53 s: the end of the countdown earns the reward but does not
    // close the ad.
    EXPECT_TRUE(w.ads.CloseAd());
    w.Step(2);
    EXPECT_EQ(rewards, early ? 0 : 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(w.world.gameTimePaused());
    EXPECT_FALSE(w.ads.showing());
    EXPECT_EQ(w.world.FindPath("/AdOverlay"), nullptr);
  }
}

TEST(SimulatedAdsTest, GameTimeStandsStillOnlyWithThePauseOptionAndNotPastAShutdown) {
  for (bool pause : {false, true}) {
    SimWorld w;
    std::shared_ptr<eng::FullScreenAd> ad;
    w.ads.Load(eng::AdFormat::Interstitial, "u", {}, [&](std::shared_ptr<eng::FullScreenAd> a, const eng::AdError*) {
      ad = a;
    });
    w.Step(61);
    ASSERT_NE(ad, nullptr);
    w.ads.SetPauseAppWhileShowing(pause);
    ad->Show();
    w.Step(2);
    // Read after two frames, when the ad is already up, so any later change in the clock happens
    // behind it.
    const double t = w.world.clock().time;
    w.Step(60);
    EXPECT_EQ(w.world.gameTimePaused(), pause);
    EXPECT_EQ(w.world.clock().time > t, !pause);
    // The default length is 5 s and 62 frames take about 1.03 s, leaving roughly 3.97 s whether or
    // not the game is paused.
    EXPECT_LT(w.ads.secondsLeft(), 4.5);
    // The ad is still on screen here, so Shutdown itself has to release the pause. The SimWorld
    // destructor calls it again, so a second call must be harmless.
    w.ads.Shutdown();
    w.Step(1);
    EXPECT_FALSE(w.world.gameTimePaused());
  }
}

TEST(SimulatedAdsTest, ABannerShowsOnceLoadedAndGoesWhenDestroyed) {
  SimWorld w;
  auto banner = w.ads.CreateBanner("u");
  std::atomic<int> loaded{0};
  eng::BannerEvents e;
  e.loaded = [&] { ++loaded; };
  banner->SetEvents(e);
  banner->Load({});
  w.Step(62);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(w.ads.bannerShown());
  // The overlay objects are looked up only after one more frame, since the world builds and
  // removes them as frames run.
  w.Step();
  EXPECT_NE(w.world.FindPath("/AdBanner/Strip"), nullptr);
  banner->Destroy();
  w.Step();
  EXPECT_FALSE(w.ads.bannerShown());
  EXPECT_EQ(w.world.FindPath("/AdBanner"), nullptr);
}

TEST(SimulatedAdsTest, ConsentFollowsGeographyTestDeviceAndStoredState) {
  const auto folder = Folder("consent");
  struct Case {
    bool eea;
    bool debugEEA;
    bool testDevice;
    eng::ConsentStatus stored;
    eng::ConsentStatus status;
    bool form;
  };
  using S = eng::ConsentStatus;
  for (const Case c : {Case{false, false, false, S::Unknown, S::NotRequired, false},
                       Case{true, false, false, S::Unknown, S::Required, true},
                       Case{true, false, false, S::Obtained, S::Obtained, true},
                       Case{false, true, true, S::Unknown, S::Required, true},
                       Case{false, true, false, S::Unknown, S::NotRequired, false}}) {
    // The state kept in this folder takes precedence over s.stored, so a file left by one row
    // would decide the next.
    std::filesystem::remove(folder / "consent_state.json");
    eng::SimulatedAdsSettings s;
    s.eea = c.eea;
    s.stored = c.stored;
    SimWorld w(s, folder);
    eng::ConsentRequest r;
    r.debugGeographyEEA = c.debugEEA;
    // The last two rows differ only here: the debug geography counts only for a device listed in
    // the request.
    if (c.testDevice) r.testDeviceIds = {s.deviceId};
    std::atomic<bool> done{false};
    w.ads.RequestConsentInfoUpdate(r, [&](const eng::ConsentError* e) { done = e == nullptr; });
    w.Step(30);
    ASSERT_TRUE(done);
    EXPECT_EQ(w.ads.Status(), c.status);
    EXPECT_EQ(w.ads.IsConsentFormAvailable(), c.form);
  }
  std::filesystem::remove_all(folder);
}

TEST(SimulatedAdsTest, AnAnsweredFormIsStoredForTheNextRunAndResetForgetsIt) {
  const auto folder = Folder("stored");
  eng::SimulatedAdsSettings s;
  s.eea = true;
  // Declining still ends in Obtained below: the status records that the form was answered, not
  // which answer was given.
  s.form = eng::ConsentAnswer::Decline;
  {
    SimWorld w(s, folder);
    std::shared_ptr<eng::ConsentForm> form;
    std::atomic<bool> dismissed{false};
    w.ads.RequestConsentInfoUpdate({}, [&](const eng::ConsentError*) {
      // The form is loaded from inside the update callback and shown from inside the load
      // callback, so the service must accept calls made from its own answers.
      w.ads.LoadConsentForm([&](std::shared_ptr<eng::ConsentForm> f, const eng::ConsentError*) {
        form = f;
        f->Show([&](const eng::ConsentError* e) { dismissed = e == nullptr; });
      });
    });
    w.Step(40);
    EXPECT_TRUE(w.ads.consentFormShown());
    EXPECT_NE(w.world.FindPath("/ConsentOverlay/Panel/ConsentButton"), nullptr);
    w.Step(61);  // the simulated user answers after a second
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(w.ads.Status(), eng::ConsentStatus::Obtained);
  }
  {
    SimWorld w(s, folder);
    // The settings are the same as in the first world, so Obtained can only have come from the
    // folder.
    EXPECT_EQ(w.ads.storedConsent(), eng::ConsentStatus::Obtained);
    w.ads.Reset();
    EXPECT_EQ(w.ads.storedConsent(), eng::ConsentStatus::Unknown);
  }
  // A third world shows that Reset also cleared the stored state, not just the copy held by the
  // second one.
  SimWorld again(s, folder);
  EXPECT_EQ(again.ads.storedConsent(), eng::ConsentStatus::Unknown);
  std::filesystem::remove_all(folder);
}

TEST(SimulatedAdsTest, SettingsFileOverridesWhatItNamesAndReportsBadKeys) {
  const auto folder = Folder("settings");
  {
    // The inner block closes the stream, which flushes the text to disk before it is read.
    std::ofstream out(folder / "adnetwork.json");
    out << R"({ // comments are fine
      "reachable": false, "fill": { "rewarded": "silent", "banner": "nope" },
      "adSeconds": -3, "consent": { "geography": "eea", "stored": "obtained", "form": "accept" },
      "colour": 1 })";
  }
  testsupport::LogCapture log;
  eng::SimulatedAdsSettings s;
  // Bad values and unknown keys are logged but do not make the read fail.
  ASSERT_TRUE(eng::ReadSimulatedAdsSettings(folder / "adnetwork.json", s));
  EXPECT_FALSE(s.reachable);
  EXPECT_EQ(s.fill[static_cast<int>(eng::AdFormat::Rewarded)], eng::AdFill::Silent);
  // A refused value leaves the field as it was: the banner keeps Fill, and adSeconds keeps 5
  // instead of -3.
  EXPECT_EQ(s.fill[static_cast<int>(eng::AdFormat::Banner)], eng::AdFill::Fill);
  EXPECT_EQ(s.adSeconds, 5.0);
  EXPECT_TRUE(s.eea);
  EXPECT_EQ(s.stored, eng::ConsentStatus::Obtained);
  EXPECT_EQ(s.form, eng::ConsentAnswer::Accept);
  EXPECT_TRUE(log.Contains("fill.banner: bad value"));
  EXPECT_TRUE(log.Contains("adSeconds: bad value"));
  EXPECT_TRUE(log.Contains("unknown key colour"));
  // A file that does not exist counts as success; only one that cannot be parsed returns false.
  EXPECT_TRUE(eng::ReadSimulatedAdsSettings(folder / "missing.json", s));
  {
    std::ofstream out(folder / "broken.json");
    out << "{ not json";
  }
  // Fresh settings are needed because s already has reachable set to false and could not show that
  // a failed read changes nothing.
  eng::SimulatedAdsSettings untouched;
  EXPECT_FALSE(eng::ReadSimulatedAdsSettings(folder / "broken.json", untouched));
  EXPECT_TRUE(untouched.reachable);
  std::filesystem::remove_all(folder);
}
