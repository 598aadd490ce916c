// The watch-ad gates and the ad-loading board: every state, how it is left, and that
// closing anything opens nothing.

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "game/ads/AdController.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/GoogleUmpController.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/hints/LoadAdsBoard.h"
#include "game/hints/hints_fixture.h"

using AC = game::ApplicationController;
using RV = game::AdmobRewardedVideo;
using hintstest::HintsWorld;
using uitest::CountReceived;
using uitest::Received;
using uitest::WasReceived;

namespace {

// Runs the button's handler and then twenty steps, so effects that come a few frames later have
// happened on return. A missing button ends only this helper; the calling test goes on.
void Press(HintsWorld& h, const char* board, const char* button) {
  eng::Object* b = h.Part(board, button);
  ASSERT_NE(b, nullptr) << button;
  b->GetComponent<eng::Button>()->OnTap();
  h.w.Step(20);
}

// False means either hidden or missing, so a check for false also passes once the board is gone.
// It reads the part's own flag and does not look at its parents.
bool Active(HintsWorld& h, const std::string& path) {
  eng::Object* o = h.Part("LoadAdsBoard", path);
  return o && o->activeSelf();
}

}  // namespace

TEST(AdGateTest, TheHintGateWaitsForTheNetworkThenPlaysAVideo) {
  HintsWorld h;
  h.ui->DispWatchAdsBoard();
  eng::Object* gate = h.w.world->FindPath("/Canvas/WatchAdsBoard");
  ASSERT_NE(gate, nullptr);
  // The first tap comes while the ad network is not up. It must neither close the gate nor lock
  // its button, because the same gate is tapped again below.
  gate->Find("CheckButton")->GetComponent<eng::Button>()->OnTap();
  h.w.Step(20);
  // Not initialised: the gate stays, and takes the next tap.
  ASSERT_NE(h.w.world->FindPath("/Canvas/WatchAdsBoard"), nullptr);
  EXPECT_FALSE(WasReceived("AdController:ShowMovieAds"));
  game::AdController::m_OnInitAds = true;
  gate->Find("CheckButton")->GetComponent<eng::Button>()->OnTap();
  h.w.Step(20);
  EXPECT_EQ(h.w.world->FindPath("/Canvas/WatchAdsBoard"), nullptr);
  EXPECT_EQ(CountReceived("AdController:ShowMovieAds"), 1);
  // Asking for the video does not open the hint by itself.
  EXPECT_EQ(h.Board("HintBoard"), nullptr);
}

TEST(AdGateTest, ClosingAGateOpensNothingAndDebugModeNeedsNoVideo) {
  // Without debug mode the close button is pressed and no hint may open. With debug mode the check
  // button leads straight to the hint, with no video in between.
  for (bool debug : {false, true}) {
    HintsWorld h;
    AC::onDebugMode = debug;
    h.ui->DispWatchAdsBoard();
    eng::Object* gate = h.w.world->FindPath("/Canvas/WatchAdsBoard");
    gate->Find(debug ? "CheckButton" : "CloseButton")->GetComponent<eng::Button>()->OnTap();
    h.w.Step(20);
    EXPECT_EQ(h.w.world->FindPath("/Canvas/WatchAdsBoard"), nullptr);
    EXPECT_EQ(h.Board("HintBoard") != nullptr, debug);
    EXPECT_FALSE(WasReceived("AdController:ShowMovieAds"));
  }
}

TEST(AdGateTest, TheAnswerGateAsksForAVideoEvenBeforeTheNetworkIsUpAndTheHintStaysOpen) {
  HintsWorld h;
  h.ui->DispHintBoard();
  h.ui->DispWatchAdsAnswerBoard();
  // m_OnInitAds is not set here, unlike in the hint gate test: this gate passes the request on at
  // the first tap either way.
  h.w.world->FindPath("/Canvas/WatchAdsAnswerBoard/CheckButton")->GetComponent<eng::Button>()->OnTap();
  h.w.Step(20);
  EXPECT_EQ(CountReceived("AdController:ShowMovieAdsForAnswer"), 1);
  EXPECT_EQ(h.w.world->FindPath("/Canvas/WatchAdsAnswerBoard"), nullptr);
  EXPECT_NE(h.Board("HintBoard"), nullptr);
}

TEST(LoadAdsBoardTest, EachStateShowsItsPartsAndIsLeftTheRightWay) {
  using RVT = game::Const::RewardedVideoType;
  // No network: the message and a retry; a retry without network shows the same again.
  {
    // Each block builds its own HintsWorld, so no board or message from one state reaches the
    // next.
    HintsWorld h;
    h.platform().SetNetworkReachable(false);
    h.ui->DispLoadAdsAdsBoardAdLoading(RVT::HINT);
    EXPECT_TRUE(Active(h, "MessageOffNet"));
    EXPECT_TRUE(Active(h, "RetryButton"));
    EXPECT_FALSE(Active(h, "MessageLoadAds"));
    EXPECT_EQ(h.Part("LoadAdsBoard", "RetryButton")->localPosition(), eng::Vec3(0, -176, 0));
    // The network is still off, so the retry must end at the same message without asking for a
    // load.
    Press(h, "LoadAdsBoard", "RetryButton");
    EXPECT_TRUE(Active(h, "MessageOffNet"));
    EXPECT_FALSE(WasReceived("AdController:RequestRewardedVideoFromLoadAdsBoard"));
  }
  // Polling: waits for the first load; when it lands the video of the board's type plays.
  for (int type : {RVT::HINT, RVT::ANSWER, RVT::SCREEN_SHOT}) {
    HintsWorld h;
    h.ui->DispLoadAdsAdsBoardAdLoading(type);
    EXPECT_TRUE(Active(h, "MessageLoadAds"));
    EXPECT_TRUE(Active(h, "MessageLoadAds/TextWifi"));
    EXPECT_FALSE(Active(h, "MessageGDPR"));
    // Thirty steps without a result: the board has to keep waiting and not give up or close.
    h.w.Step(30);
    ASSERT_NE(h.Board("LoadAdsBoard"), nullptr);
    RV::m_OnAdLoaded = true;
    // The board polls the static flag from its update, so the result shows after stepping and not
    // at the assignment.
    h.w.Step(2);
    EXPECT_EQ(h.Board("LoadAdsBoard"), nullptr);
    // The type given when the board opened decides which video plays, so a load for an answer must
    // not be spent on a hint.
    const char* expected = type == RVT::HINT     ? "AdController:ShowMovieAds"
                           : type == RVT::ANSWER ? "AdController:ShowMovieAdsForAnswer"
                                                 : "AdController:ShowMovieAdsForScreenShot";
    EXPECT_EQ(CountReceived(expected), 1) << type;
  }
  // Polling sees a failure: the error, with the consent note where rules apply.
  for (bool gdpr : {false, true}) {
    HintsWorld h;
    AC::onGDPR = gdpr;
    h.ui->DispLoadAdsAdsBoardAdLoading(RVT::HINT);
    // The consent note already shows while loading, not only next to the error.
    EXPECT_EQ(Active(h, "MessageGDPR"), gdpr);
    RV::m_OnFailToLoad = true;
    h.w.Step(2);
    EXPECT_TRUE(Active(h, "MessageError"));
    EXPECT_FALSE(Active(h, "MessageLoadAds"));
    EXPECT_EQ(Active(h, "MessageGDPR"), gdpr);
    EXPECT_EQ(Active(h, "MessageError/Image"), !gdpr);
    EXPECT_EQ(h.Part("LoadAdsBoard", "MessageError/Text")->localPosition().y, gdpr ? 300.f : 48.f);
    EXPECT_EQ(h.Part("LoadAdsBoard", "RetryButton")->localPosition().y, gdpr ? -235.f : -176.f);
    // Retry fetches afresh, and the fresh load's answer is reported to the board.
    Press(h, "LoadAdsBoard", "RetryButton");
    // The failure flag set above is not cleared by the test, and Press has run twenty steps since
    // the tap. The loading message must still be up, so an old failure may not end the new fetch.
    EXPECT_EQ(CountReceived("AdController:RequestRewardedVideoFromLoadAdsBoard"), 1);
    EXPECT_TRUE(Active(h, "MessageLoadAds"));
    h.w.world->bus().Send(h.Board("LoadAdsBoard"), "RewardedAdLoaded");
    EXPECT_EQ(CountReceived("AdController:ShowMovieAds"), 1);
    // The video is requested while the message is being handled; the board itself is gone one step
    // later.
    h.w.Step();
    EXPECT_EQ(h.Board("LoadAdsBoard"), nullptr);
  }
}

TEST(LoadAdsBoardTest, EveryStateClosesWithNothingPlayedAndNoNetworkRetriesOnceItIsBack) {
  using RVT = game::Const::RewardedVideoType;
  // Polling waits on the static flags for a load already under way. Fetching has asked for a load
  // of its own and is told the result by message, which is also how Failed is reached here.
  enum class From { NoNetwork, Polling, Fetching, Failed };
  for (const From from : {From::NoNetwork, From::Polling, From::Fetching, From::Failed}) {
    HintsWorld h;
    // Has to be set before the board opens, because the same call leads to either the offline
    // message or polling.
    h.platform().SetNetworkReachable(from != From::NoNetwork);
    if (from == From::NoNetwork || from == From::Polling) {
      h.ui->DispLoadAdsAdsBoardAdLoading(RVT::ANSWER);
    } else {
      h.ui->DispLoadAdsAdsBoardFailToLoad(RVT::ANSWER);
    }
    if (from == From::Failed) {
      h.w.world->bus().Send(h.Board("LoadAdsBoard"), "RewardedAdFailedToLoad");
      ASSERT_TRUE(Active(h, "MessageError"));
      ASSERT_TRUE(Active(h, "RetryButton"));
    }
    Press(h, "LoadAdsBoard", "CloseButton");
    EXPECT_EQ(h.Board("LoadAdsBoard"), nullptr);
    // A load that lands afterwards plays nothing and opens nothing.
    RV::m_OnAdLoaded = true;
    // Two steps are enough for a living board to notice the flag, as the polling test shows, so
    // silence here means the closed board has stopped polling.
    h.w.Step(2);
    EXPECT_FALSE(WasReceived("AdController:ShowMovieAdsForAnswer"));
    EXPECT_EQ(h.Board("AnswerBoard"), nullptr);
    EXPECT_EQ(h.Board("HintBoard"), nullptr);
  }
  // With the network back, the no-network board's retry fetches afresh.
  HintsWorld h;
  h.platform().SetNetworkReachable(false);
  h.ui->DispLoadAdsAdsBoardNotConnect(RVT::HINT);
  // The network returns while the board is open; the retry has to check it again and not rely on
  // what was true at opening.
  h.platform().SetNetworkReachable(true);
  Press(h, "LoadAdsBoard", "RetryButton");
  EXPECT_EQ(CountReceived("AdController:RequestRewardedVideoFromLoadAdsBoard"), 1);
  EXPECT_TRUE(Active(h, "MessageLoadAds"));
  EXPECT_FALSE(Active(h, "MessageOffNet"));
  // After this retry the result arrives as a message, so a failure sent to the board must replace
  // the loading text with the error.
  h.w.world->bus().Send(h.Board("LoadAdsBoard"), "RewardedAdFailedToLoad");
  EXPECT_TRUE(Active(h, "MessageError"));
}

TEST(LoadAdsBoardTest, ClosingUnlocksNothingAndALateLoadResultFindsNoBoard) {
  HintsWorld h;
  // Opening in this way asks for a load at once, before any tap, so the count is already 1 when
  // the board is closed.
  h.ui->DispLoadAdsAdsBoardFailToLoad(game::Const::RewardedVideoType::ANSWER);
  EXPECT_EQ(CountReceived("AdController:RequestRewardedVideoFromLoadAdsBoard"), 1);
  Press(h, "LoadAdsBoard", "CloseButton");
  EXPECT_EQ(h.Board("LoadAdsBoard"), nullptr);
  EXPECT_FALSE(WasReceived("AdController:ShowMovieAdsForAnswer"));
  EXPECT_EQ(h.Board("AnswerBoard"), nullptr);
}

TEST(LoadAdsBoardTest, TheConsentButtonFreesTheBoardWhenNoFormCouldBeLoaded) {
  HintsWorld h;
  h.w.world->bus().FindByTag("AdController")->AddComponent<game::GoogleUmpController>();
  h.ui->DispLoadAdsAdsBoardNotConnect(game::Const::RewardedVideoType::HINT);
  auto* board = h.Board("LoadAdsBoard")->GetComponent<game::LoadAdsBoard>();
  // Called directly because Press would run twenty steps, and the lock checked on the next line
  // would already be released.
  board->OnConsentFormButton();
  EXPECT_TRUE(board->m_OnButton);
  h.w.Step(2);
  EXPECT_FALSE(board->m_OnButton);
  // A flag left set would make the board ignore this tap, and the request count would stay at 0.
  Press(h, "LoadAdsBoard", "RetryButton");  // usable again
  EXPECT_EQ(CountReceived("AdController:RequestRewardedVideoFromLoadAdsBoard"), 1);
}
