#pragma once

#include "engine/Component.h"

namespace game {

/// Starts the ad network once consent is settled and offers the operations the rest
/// of the game calls (on the object tagged "AdController", next to AdmobBanner,
/// AdmobInterstitial, AdmobRewardedVideo, AdmobAppOpenAdManager and
/// GoogleUmpController). Without an ad network (World::adNetwork unset) nothing is
/// ever loaded: the gates wait and the banner stays away.
///
/// Messages: InitAdProc, ShowMovieAds, ShowMovieAdsForAnswer,
/// ShowMovieAdsForScreenShot, ShowMovieInterstitialAds, DeleteAdBanner,
/// DispAdBanner, OnApplicationPause (bool: true when the app goes to the
/// background, false when it returns).
class AdController : public eng::Component {
  ENG_COMPONENT(AdController, eng::Component)
 public:
  /// The network has finished initialising. Cleared when a controller is created.
  static inline bool m_OnInitAds = false;
  /// This game's own full-screen ad has just been shown: the next return from the
  /// background shows no app-open ad (and clears this).
  static inline bool onShowBackGroud = false;

  /// The controller of the running main scene, or nullptr.
  static AdController* Find(const eng::World& world);
  /// Both screen sides under 1000 pixels: no banner is ever created there.
  static bool SmallScreen(const eng::World& world);

  void OnCreate() override;

  /// Initialises the network, then (on the frame loop) sets m_OnInitAds and loads
  /// every format: the banner unless the screen is small.
  void InitAdProc();
  /// Plays a rewarded video of type HINT, ANSWER or SCREEN_SHOT (see AdmobRewardedVideo::Play).
  void ShowMovieAds();
  void ShowMovieAdsForAnswer();
  void ShowMovieAdsForScreenShot();
  /// Shows the interstitial if one is loaded (the title after the menu, the clear screen).
  void ShowMovieInterstitialAds();
  /// Removes the banner (not on a small screen).
  void DeleteAdBanner();
  /// Creates and loads a new banner (not on a small screen).
  void DispAdBanner();
  /// The platform reports the app going to (true) or returning from (false) the background.
  void OnApplicationPause(bool paused);
};

}  // namespace game
