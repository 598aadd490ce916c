#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace eng {
class BannerView;
}

namespace game {

/// The banner along the bottom of the screen (on the "AdController" object). A failed
/// load is retried 10 s later once the network is reachable, checking every 10 s.
class AdmobBanner : public eng::Component {
  ENG_COMPONENT(AdmobBanner, eng::Component)
 public:
  /// Settings: the production unit per operating system (this build reads the
  /// Android one) and the network's published test units, used when OnAdsTest is set.
  std::string m_Android_Banner_adUnitId;
  std::string m_iOS_Banner_adUnitId;
  std::string m_TestAdUnitId;
  std::string m_TestAdUnitIdiOS;
  /// The banner on show, or none.
  std::shared_ptr<eng::BannerView> bannerView;

  void OnCreate() override;
  /// The unit a request uses: the test unit when OnAdsTest is set.
  std::string UnitId() const;
  /// Destroys the current banner, creates a new one at the bottom and loads it.
  void RequestBanner();
  /// Destroys the banner on show, if any.
  void DestroyBanner();

 private:
  eng::Task RetryAfterFailure();
};

}  // namespace game
