#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace eng {
class FullScreenAd;
}

namespace game {

/// The app-open ad shown when the player returns to the game from the background
/// (on the "AdController" object). A loaded ad expires 4 hours after it arrived; an
/// expired one is replaced instead of shown. Log lines: "app open ad failed to load
/// an ad with error : ...", "App open ad paid {0} {1}.", "App open ad recorded an
/// impression.", "App open ad recorded a click.", "App open ad opened.", "App open
/// ad failed to show with error: ...", "App open ad closed.".
class AdmobAppOpenAdManager : public eng::Component {
  ENG_COMPONENT(AdmobAppOpenAdManager, eng::Component)
 public:
  static constexpr double kExpireSeconds = 4 * 3600.0;

  /// When the loaded ad expires, in the clock's real seconds since start-up.
  double appOpenExpireTime = 0;
  /// Settings: the production units (the app-open format has no test unit).
  std::string m_Android_AppOpen_adUnitId;
  std::string m_iOS_AppOpen_adUnitId;
  /// The unit in use (chosen when created).
  std::string adUnitId;
  /// The loaded ad, or none.
  std::shared_ptr<eng::FullScreenAd> appOpenAd;

  void OnCreate() override;
  /// Forgets the loaded ad and loads a new one.
  void LoadAd();
  /// Return from the background: see AdController::OnApplicationPause.
  void ShowAdIfAvailable();

 private:
  double Now() const;
};

}  // namespace game
