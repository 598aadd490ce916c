/*
 * Loads rewarded videos, plays them and hands out the reward. Request clears the load flags and
 * starts a load; the result sets them and, for a request from the board, is also sent to that
 * board. Play reads the flags and the stored ad to choose between showing the video and opening a
 * board that tells why it cannot. The reward comes through the callback given to Show, separately
 * from the closed event, which only restores music and banner and loads the next video.
 */
#include "game/ads/AdmobRewardedVideo.h"

#include "engine/AdNetwork.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/SimulatedAds.h"
#include "engine/World.h"
#include "game/ads/AdController.h"
#include "game/ads/FrameLoop.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using RV = AdmobRewardedVideo;

const eng::TypeInfo& AdmobRewardedVideo::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AdmobRewardedVideo>(
      "AdmobRewardedVideo",
      {ENG_MSG(RV, RequestRewardedVideo), ENG_MSG(RV, RequestRewardedVideoFromLoadAdsBoard)},
      {ENG_FIELD(RV, m_Android_RewardedVideo_adUnitId), ENG_FIELD(RV, m_iOS_RewardedVideo_adUnitId),
       ENG_FIELD(RV, m_TestAdUnitId), ENG_FIELD(RV, m_TestAdUnitIdiOS)});
  return t;
}

void AdmobRewardedVideo::OnCreate() {
  if (m_TestAdUnitId.empty()) m_TestAdUnitId = eng::SimulatedAds::kTestRewardedUnit;
  if (m_TestAdUnitIdiOS.empty()) m_TestAdUnitIdiOS = eng::SimulatedAds::kTestRewardedUnit;
  // Chosen once, so unlike the banner's unit it does not follow a later change of OnAdsTest.
  adUnitId = ApplicationController::OnAdsTest ? m_TestAdUnitId : m_Android_RewardedVideo_adUnitId;
}

void AdmobRewardedVideo::RequestRewardedVideo() { Request(false); }
void AdmobRewardedVideo::RequestRewardedVideoFromLoadAdsBoard() { Request(true); }

void AdmobRewardedVideo::Request(bool fromBoard) {
  // Also decides who hears of a later show failure, since LoadFailed reads it for both cases.
  m_OnFromLoadAdsBoard = fromBoard;
  // With both flags down and no ad stored, Play reports that the ad is still loading; without an
  // ad network it stays that way.
  m_OnAdLoaded = false;
  m_OnFailToLoad = false;
  eng::AdNetwork* net = world().adNetwork;
  if (!net) return;
  auto loaded = [this](std::shared_ptr<eng::FullScreenAd> ad, std::string error) {
    if (!ad) {
      eng::log::Warn("Rewarded video failed to load: {}", error);
      LoadFailed();
      return;
    }
    m_OnAdLoaded = true;
    m_OnFailToLoad = false;
    // The board hears first; only then is the ad stored (its play request, sent at
    // once, finds no ad and the board comes back polling).
    if (m_OnFromLoadAdsBoard)
      if (eng::Object* board = world().bus().FindByTag("LoadAdsBoard")) SendTo(board, "RewardedAdLoaded");
    rewardedAd = ad;
    eng::FullScreenAdEvents events;
    events.opened = OnFrameLoop(*this, [this] { SendTag("GameController", "StopMusic"); });
    events.closed = OnFrameLoop(*this, [this] {
      SendTag("GameController", "PlayMusic");
      if (auto* ac = object().GetComponent<AdController>()) ac->DispAdBanner();
      // The plain request, so the board is not told about this background load.
      RequestRewardedVideo();
    });
    events.failedToShow = OnFrameLoopWith(*this, [this](eng::AdError e) {
      eng::log::Warn("Rewarded video failed to show: {}", e.message);
      LoadFailed();
    });
    ad->SetEvents(std::move(events));
  };
  net->Load(eng::AdFormat::Rewarded, adUnitId, eng::AdRequest{},
            [hop = OnFrameLoopWith(*this, loaded)](std::shared_ptr<eng::FullScreenAd> ad, const eng::AdError* e) {
              hop(std::move(ad), e ? e->message : std::string());
            });
}

// Shared by failed loads and failed shows. The flag stays up until a new request or a successful
// load clears it, and meanwhile Play opens the failure board.
void AdmobRewardedVideo::LoadFailed() {
  m_OnFailToLoad = true;
  m_OnAdLoaded = false;
  if (m_OnFromLoadAdsBoard)
    if (eng::Object* board = world().bus().FindByTag("LoadAdsBoard")) SendTo(board, "RewardedAdFailedToLoad");
}

// The order of the tests decides the answer: without a network the not-connected board appears
// even if an ad is loaded, and a recorded failure goes before a stored ad.
void AdmobRewardedVideo::Play(int type) {
  m_PlayVideoType = type;
  const eng::Platform* p = world().platform;
  if (!p || !p->networkReachable()) {
    SendTag("UIController", "DispLoadAdsAdsBoardNotConnect", eng::Arg(type));
  } else if (m_OnFailToLoad) {
    SendTag("UIController", "DispLoadAdsAdsBoardFailToLoad", eng::Arg(type));
  } else if (rewardedAd && rewardedAd->CanShow()) {
    // Set only on this path, so the boards leave the app-open ad enabled for the next return.
    AdController::onShowBackGroud = true;
    if (auto* ac = object().GetComponent<AdController>()) ac->DeleteAdBanner();
    // Each Play call overwrites m_PlayVideoType, even one that only opens a board. The copy ties
    // the reward to the video that was started: a HINT video still gives the hint if ANSWER is
    // asked for meanwhile.
    const int playing = m_PlayVideoType;
    rewardedAd->Show(OnFrameLoop(*this, [this, playing] { Reward(playing); }));
  } else {
    SendTag("UIController", "DispLoadAdsAdsBoardAdLoading", eng::Arg(type));
  }
}

void AdmobRewardedVideo::Reward(int type) {
  eng::log::Info("Rewarded video watched to the end (type {})", type);
  switch (type) {
    case Const::RewardedVideoType::HINT: SendTag("UIController", "DispHintBoard"); break;
    case Const::RewardedVideoType::ANSWER: SendTag("UIController", "DispAnswerBoard"); break;
    case Const::RewardedVideoType::SCREEN_SHOT: SendTag("ScreenShotController", "UnlockScreenShot"); break;
    // An unknown type is logged above but gives nothing.
    default: break;
  }
}

}  // namespace game
