#pragma once

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace game {

/// The ad-loading board (tagged "LoadAdsBoard"): tells the player why no video could
/// be played (no connection, still loading, failed to load), offers a retry and the
/// consent form, and plays the video as soon as one has loaded. Created afresh by the
/// UI controller for each request; its parts are found by path when it is created.
///
/// States: no network (message + retry), polling (loading message; the rewarded
/// format's flags are watched every frame), fetching (loading message; a fresh load
/// reports back), failed (error message + retry), playing (the board asks for the
/// video and goes). The close button leaves every state and unlocks nothing.
///
/// Messages: DispMessageNotConnect, DispMessageAdLoading, DispMessageFailToLoad (each
/// with the Const::RewardedVideoType), RewardedAdLoaded, RewardedAdFailedToLoad,
/// OnRetryButton, OnCloseButton, OnConsentFormButton.
class LoadAdsBoard : public Board {
  ENG_COMPONENT(LoadAdsBoard, Board)
 public:
  eng::ObjectRef m_CloseImageObj;
  eng::ObjectRef m_MessageErrorObj;
  eng::ObjectRef m_MessageOffNetObj;
  eng::ObjectRef m_MessageLoadAdsObj;
  eng::ObjectRef m_TextWiFiObj;
  eng::ObjectRef m_RetryButtonObj;
  eng::ObjectRef m_FrameImageObj;
  eng::ObjectRef m_MessageGDPRObj;
  /// Const::RewardedVideoType of the video the board waits for.
  int m_VideoType = 0;
  /// Watch the rewarded format's load flags every frame.
  bool m_OnCheckAdLoading = false;

  void OnCreate() override;
  void Update(float dt) override;

  void DispMessageNotConnect(int type);
  void DispMessageAdLoading(int type);
  void DispMessageFailToLoad(int type);
  void RewardedAdLoaded();
  void RewardedAdFailedToLoad();
  void OnRetryButton();
  void OnCloseButton();
  void OnConsentFormButton();

 private:
  void Reset(int type);
  void ShowNoNetwork();
  void ShowLoading();
  bool Reachable() const;
};

}  // namespace game
