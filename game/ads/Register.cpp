/*
 * Hands the ad layer's type descriptions to the registry and resets its static flags. Both lists
 * are kept by hand, so a new component type or process-wide flag has to be added here as well.
 */
#include "game/ads/Register.h"

#include "engine/TypeInfo.h"
#include "game/ads/AdController.h"
#include "game/ads/AdmobAppOpenAdManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobRewardedVideo.h"
#include "game/ads/GDPRConsentFormButton.h"
#include "game/ads/GoogleUmpController.h"
#include "game/ads/MakerBannerButton.h"
#include "game/ads/PrivacyPolicyButton.h"

namespace game {

void RegisterAdsTypes(eng::TypeRegistry& r) {
  r.Add(AdController::StaticType());
  r.Add(AdmobBanner::StaticType());
  r.Add(AdmobInterstitial::StaticType());
  r.Add(AdmobRewardedVideo::StaticType());
  r.Add(AdmobAppOpenAdManager::StaticType());
  r.Add(GoogleUmpController::StaticType());
  r.Add(GDPRConsentFormButton::StaticType());
  r.Add(PrivacyPolicyButton::StaticType());
  r.Add(MakerBannerButton::StaticType());
  r.Add(MakerButton::StaticType());
  r.Add(MyAdsBannerButton::StaticType());
}

void ResetAdsState() {
  AdController::m_OnInitAds = false;
  AdController::onShowBackGroud = false;
  // Statics outlive the objects that set them; without this an earlier failed load would still
  // count as the last outcome.
  AdmobRewardedVideo::m_OnAdLoaded = false;
  AdmobRewardedVideo::m_OnFailToLoad = false;
}

}  // namespace game
