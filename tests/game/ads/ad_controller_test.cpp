// The ad formats over the simulated network: what a played video leads to, the
// reward routed once by its type, the banner's retries and small screens, the
// interstitial and the app-open ad that never follows it.

#include "game/ads/ads_fixture.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "engine/Tween.h"

using adstest::AdsWorld;
using adstest::Count;
using adstest::Received;
using RVT = game::Const::RewardedVideoType;
using RV = game::AdmobRewardedVideo;

TEST(AdsTest, AWatchedVideoRoutesItsRewardOnceByTypeAndAnEarlyCloseRoutesNothing) {
  struct Case {
    void (game::AdController::*play)();
    const char* reward;
    bool watch;
  };
  for (const Case c : {Case{&game::AdController::ShowMovieAds, "UIController:DispHintBoard", true},
                       Case{&game::AdController::ShowMovieAdsForAnswer, "UIController:DispAnswerBoard", true},
                       Case{&game::AdController::ShowMovieAdsForScreenShot, "ScreenShotController:UnlockScreenShot",
                            true},
                       Case{&game::AdController::ShowMovieAds, "UIController:DispHintBoard", false}}) {
    AdsWorld w;
    w.InitAndLoad();
    ASSERT_TRUE(RV::m_OnAdLoaded);
    (w.controller->*c.play)();
    EXPECT_TRUE(game::AdController::onShowBackGroud);
    w.Step(2);
    EXPECT_EQ(w.ads->showing(), eng::AdFormat::Rewarded);
    EXPECT_EQ(Count("GameController:StopMusic"), 1);
    if (c.watch) {
      w.WatchToEnd();
    } else {
      w.Seconds(1);
      w.ads->CloseAd();
      w.Step(2);
    }
    EXPECT_EQ(Count(c.reward), c.watch ? 1 : 0) << c.reward;
    const int routed = Count("UIController:DispHintBoard") + Count("UIController:DispAnswerBoard") +
                       Count("ScreenShotController:UnlockScreenShot");
    EXPECT_EQ(routed, c.watch ? 1 : 0);
    EXPECT_EQ(Count("GameController:PlayMusic"), 1);
    // The return from the video spent the flag and showed no app-open ad.
    EXPECT_FALSE(game::AdController::onShowBackGroud);
    EXPECT_FALSE(w.ads->showing());
    // The next video is already on its way.
    EXPECT_FALSE(RV::m_OnAdLoaded);
    w.Seconds(1.2f);
    EXPECT_TRUE(RV::m_OnAdLoaded);
  }
}

TEST(AdsTest, APlayedVideoWithoutOneAtHandAsksForTheLoadingBoardInTheRightState) {
  // No network: the no-network board, whatever the load flags say.
  {
    AdsWorld w;
    w.InitAndLoad();
    w.platform.SetNetworkReachable(false);
    w.controller->ShowMovieAdsForAnswer();
    EXPECT_EQ(Received().back(), "UIController:NotConnect 2");
    EXPECT_FALSE(w.ads->showing());
  }
  // The last load failed.
  {
    eng::SimulatedAdsSettings s;
    s.fill[static_cast<int>(eng::AdFormat::Rewarded)] = eng::AdFill::Fail;
    AdsWorld w(s);
    w.InitAndLoad();
    EXPECT_TRUE(RV::m_OnFailToLoad);
    w.controller->ShowMovieAds();
    EXPECT_EQ(Received().back(), "UIController:FailToLoad 1");
  }
  // Still loading, or the network has not even started.
  {
    AdsWorld w;
    w.controller->ShowMovieAdsForScreenShot();
    EXPECT_EQ(Received().back(), "UIController:AdLoading 3");
    EXPECT_FALSE(game::AdController::onShowBackGroud);
  }
}

TEST(AdsTest, AFreshLoadForTheBoardIsReportedToItBeforeTheAdIsStored) {
  eng::SimulatedAdsSettings s;
  s.fill[static_cast<int>(eng::AdFormat::Rewarded)] = eng::AdFill::Fail;
  AdsWorld w(s);
  w.InitAndLoad();
  w.Tagged("LoadAdsBoard");
  w.rewarded->RequestRewardedVideoFromLoadAdsBoard();
  EXPECT_FALSE(RV::m_OnFailToLoad);
  w.Seconds(1.1f);
  EXPECT_EQ(Count("LoadAdsBoard:RewardedAdFailedToLoad"), 1);
  EXPECT_TRUE(RV::m_OnFailToLoad);

  w.ads->SetFill(eng::AdFormat::Rewarded, eng::AdFill::Fill);
  w.rewarded->RequestRewardedVideoFromLoadAdsBoard();
  w.Seconds(1.1f);
  EXPECT_EQ(Count("LoadAdsBoard:RewardedAdLoaded"), 1);
  EXPECT_TRUE(RV::m_OnAdLoaded);
  EXPECT_NE(w.rewarded->rewardedAd, nullptr);

  // A load the board did not ask for tells it nothing; nor does one after it has gone.
  w.rewarded->RequestRewardedVideo();
  w.Seconds(1.1f);
  EXPECT_EQ(Count("LoadAdsBoard:RewardedAdLoaded"), 1);
}

TEST(AdsTest, ABannerIsRequestedAtStartAndAFailureRetriesEveryTenSecondsOnceTheNetworkIsBack) {
  eng::SimulatedAdsSettings s;
  s.fill[static_cast<int>(eng::AdFormat::Banner)] = eng::AdFill::Fail;
  AdsWorld w(s);
  w.InitAndLoad();
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::Banner), 1);
  w.platform.SetNetworkReachable(false);
  w.Seconds(25);  // no network at the 10 s and 20 s checks
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::Banner), 1);
  w.platform.SetNetworkReachable(true);
  w.ads->SetFill(eng::AdFormat::Banner, eng::AdFill::Fill);
  w.Seconds(6);
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::Banner), 2);
  EXPECT_TRUE(w.ads->bannerShown());
  w.Seconds(30);
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::Banner), 2);
  EXPECT_EQ(w.ads->lastUnit(eng::AdFormat::Banner), w.banner->m_Android_Banner_adUnitId);
}

TEST(AdsTest, OnASmallScreenNoBannerIsEverCreatedRequestedOrRemoved) {
  AdsWorld w({}, 720, 960);
  w.InitAndLoad();
  w.controller->DispAdBanner();
  w.controller->ShowMovieAds();  // removes the banner elsewhere
  w.WatchToEnd();
  w.Seconds(2);
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::Banner), 0);
  EXPECT_EQ(w.banner->bannerView, nullptr);
  EXPECT_EQ(Count("UIController:DispHintBoard"), 1);
}

TEST(AdsTest, TestUnitsAreUsedWhenTheAdsTestSwitchIsOn) {
  game::ApplicationController::OnAdsTest = true;
  AdsWorld w;  // resets the process state
  game::ApplicationController::OnAdsTest = true;
  w.rewarded->OnCreate();
  w.InitAndLoad();
  EXPECT_EQ(w.ads->lastUnit(eng::AdFormat::Banner), eng::SimulatedAds::kTestBannerUnit);
  EXPECT_EQ(w.ads->lastUnit(eng::AdFormat::Interstitial), eng::SimulatedAds::kTestInterstitialUnit);
  EXPECT_EQ(w.ads->lastUnit(eng::AdFormat::Rewarded), eng::SimulatedAds::kTestRewardedUnit);
  game::ApplicationController::OnAdsTest = false;
}

TEST(AdsTest, TheInterstitialStopsTheMusicHidesTheBannerAndNoAppOpenAdFollowsIt) {
  AdsWorld w;
  w.InitAndLoad();
  ASSERT_TRUE(w.ads->bannerShown());
  w.controller->ShowMovieInterstitialAds();
  EXPECT_TRUE(game::AdController::onShowBackGroud);
  EXPECT_EQ(Count("GameController:StopMusic"), 1);
  EXPECT_FALSE(w.ads->bannerShown());
  w.Step(2);
  EXPECT_EQ(w.ads->showing(), eng::AdFormat::Interstitial);
  testsupport::LogCapture log;
  w.WatchToEnd();
  // The app came back from the ad: the flag is spent and no app-open ad shows.
  EXPECT_FALSE(game::AdController::onShowBackGroud);
  EXPECT_FALSE(w.ads->showing());
  EXPECT_EQ(Count("GameController:PlayMusic"), 0);
  w.Seconds(1.2f);
  EXPECT_TRUE(w.ads->bannerShown());
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::Interstitial), 2);
  // A return from the home screen later does show one.
  w.controller->OnApplicationPause(true);
  w.controller->OnApplicationPause(false);
  w.Step(2);
  EXPECT_EQ(w.ads->showing(), eng::AdFormat::AppOpen);
  w.ads->CloseAd();
  w.Step(2);
  EXPECT_TRUE(log.Contains("App open ad opened."));
  EXPECT_TRUE(log.Contains("App open ad closed."));
  // Its own close must not chain another one.
  EXPECT_FALSE(w.ads->showing());
}

TEST(AdsTest, AnAppOpenAdOlderThanFourHoursIsReplacedNotShown) {
  for (float hoursAway : {1.f, 4.5f}) {
    AdsWorld w;
    w.InitAndLoad();
    const int loads = w.ads->loadCount(eng::AdFormat::AppOpen);
    w.Step(1, hoursAway * 3600);
    w.controller->OnApplicationPause(false);
    w.Step(2);
    if (hoursAway < 4) {
      EXPECT_EQ(w.ads->showing(), eng::AdFormat::AppOpen);
      EXPECT_EQ(w.ads->loadCount(eng::AdFormat::AppOpen), loads);
    } else {
      EXPECT_FALSE(w.ads->showing());
      EXPECT_EQ(w.ads->loadCount(eng::AdFormat::AppOpen), loads + 1);
    }
  }
}

TEST(AdsTest, AFailedAppOpenLoadIsLoggedAndNotRetried) {
  eng::SimulatedAdsSettings s;
  s.fill[static_cast<int>(eng::AdFormat::AppOpen)] = eng::AdFill::Fail;
  testsupport::LogCapture log;
  AdsWorld w(s);
  w.InitAndLoad();
  w.Seconds(30);
  EXPECT_TRUE(log.Contains("app open ad failed to load an ad with error : No fill."));
  EXPECT_EQ(w.ads->loadCount(eng::AdFormat::AppOpen), 1);
}

TEST(AdsTest, TheGameStandsStillBehindAFullScreenAdAndCarriesOnAfterItWhateverHearsTheReturn) {
  enum class Run { Paused, OptionOff, ControllerGone };
  for (const Run run : {Run::Paused, Run::OptionOff, Run::ControllerGone}) {
    AdsWorld w;
    w.InitAndLoad();
    if (run == Run::OptionOff) w.ads->SetPauseAppWhileShowing(false);
    // A two-second move and the timed step at its end, as a story step runs them.
    eng::Object* door = w.Tagged("Door");
    eng::tween::LocalMove(door, {2, 0, 0}, 2.f).SetEase(eng::Ease::Linear);
    bool stepped = false;
    door->GetComponent<adstest::AdsRecorder>()->Invoke(2.f, [&] { stepped = true; });
    w.Seconds(1);
    w.controller->ShowMovieInterstitialAds();
    w.Step(2);
    ASSERT_EQ(w.ads->showing(), eng::AdFormat::Interstitial);
    if (run == Run::ControllerGone) w.world->Destroy(&w.controller->object());
    w.WatchToEnd();
    ASSERT_FALSE(w.ads->showing());
    if (run == Run::OptionOff) {
      EXPECT_TRUE(stepped);
      EXPECT_FLOAT_EQ(door->localPosition().x, 2.f);
      continue;
    }
    // Frozen for the whole ad: only the frames around its opening and closing moved it.
    EXPECT_FALSE(w.world->gameTimePaused());
    EXPECT_NEAR(door->localPosition().x, 1.f, 0.06f);
    EXPECT_FALSE(stepped);
    w.Seconds(0.9f);
    EXPECT_FALSE(stepped);
    w.Seconds(0.15f);
    EXPECT_TRUE(stepped);
    EXPECT_FLOAT_EQ(door->localPosition().x, 2.f);
  }
}
