#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace eng {
class FullScreenAd;
}

namespace game {

/// The interstitial shown on the way back to the title (on the "AdController"
/// object). One is kept loaded; a failed load waits for the next natural load.
class AdmobInterstitial : public eng::Component {
  ENG_COMPONENT(AdmobInterstitial, eng::Component)
 public:
  /// Settings as AdmobBanner's.
  std::string m_Android_Interstitial_adUnitId;
  std::string m_iOS_Interstitial_adUnitId;
  std::string m_TestAdUnitId;
  std::string m_TestAdUnitIdiOS;
  /// The loaded ad, or none.
  std::shared_ptr<eng::FullScreenAd> interstitial;

  void OnCreate() override;
  std::string UnitId() const;
  /// Destroys the loaded ad and loads a new one.
  void LoadInterstitial();
  /// Clears onShowBackGroud; with a showable ad: sets it, removes the banner, stops
  /// the music and shows the ad (the music stays off: the title plays none).
  void ShowInterstitial();
};

}  // namespace game
