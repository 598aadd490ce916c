#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace eng {
class FullScreenAd;
}

namespace game {

/// The rewarded video that pays for hints, answers and screenshot slots (on the
/// "AdController" object). Keeps one video loaded; when none can be played the
/// ad-loading board is asked for; a video watched to its end routes its reward once,
/// by type: HINT "DispHintBoard" and ANSWER "DispAnswerBoard" to "UIController",
/// SCREEN_SHOT "UnlockScreenShot" to "ScreenShotController".
///
/// Messages: RequestRewardedVideo, RequestRewardedVideoFromLoadAdsBoard.
class AdmobRewardedVideo : public eng::Component {
  ENG_COMPONENT(AdmobRewardedVideo, eng::Component)
 public:
  /// Settings as AdmobBanner's.
  std::string m_Android_RewardedVideo_adUnitId;
  std::string m_iOS_RewardedVideo_adUnitId;
  std::string m_TestAdUnitId;
  std::string m_TestAdUnitIdiOS;
  /// The unit in use (chosen when created).
  std::string adUnitId;
  /// The loaded video, or none.
  std::shared_ptr<eng::FullScreenAd> rewardedAd;
  /// Const::RewardedVideoType of the video being shown.
  int m_PlayVideoType = 0;
  /// The current load was asked for by the ad-loading board (its outcome is sent there).
  bool m_OnFromLoadAdsBoard = false;
  /// Outcome of the last load: both clear while one is under way, one set after it.
  static inline bool m_OnAdLoaded = false;
  static inline bool m_OnFailToLoad = false;

  void OnCreate() override;
  void RequestRewardedVideo();
  void RequestRewardedVideoFromLoadAdsBoard();
  /// Plays a video of `type`: without network the loading board in its no-network
  /// state; after a failed load in its failed state; a showable video is shown;
  /// otherwise the board in its loading state.
  void Play(int type);

 private:
  void Request(bool fromBoard);
  void LoadFailed();
  void Reward(int type);
};

}  // namespace game
