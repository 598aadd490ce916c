#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class World;

/// The four ad formats of a mobile ad network.
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

/// "banner", "interstitial", "rewarded", "appopen".
std::string_view AdFormatName(AdFormat format);
/// The format of a name as AdFormatName gives it, or nothing.
std::optional<AdFormat> ParseAdFormat(std::string_view name);

/// What a load or show failed with; `code` 0 is never used for an error.
struct AdError {
  int code = 0;
  std::string message;
};

/// An ad request. The game sends empty requests: no keywords, no extras.
struct AdRequest {};

/// Money an impression earned, as the network reports it.
struct AdValue {
  long long valueMicros = 0;
  std::string currencyCode;
};

/// Handlers of a full-screen ad's events. Every handler is called on the network's
/// own thread, never on the frame loop: hand game-side effects over with
/// World::mainThread(). Unset handlers are skipped.
struct FullScreenAdEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void(const AdError&)> failedToShow;
  std::function<void(const AdValue&)> paid;
};

/// A loaded interstitial, rewarded or app-open ad. Thread-safe.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdFormat format() const = 0;
  /// Replaces the handlers; set them before Show.
  virtual void SetEvents(FullScreenAdEvents events) = 0;
  /// False once shown or destroyed: an ad shows once.
  virtual bool CanShow() const = 0;
  /// Shows the ad over the game. For a rewarded ad `earnedReward` is called (on the
  /// network's thread) when the video has been watched to its end, before "closed";
  /// a video closed early earns nothing. An ad that cannot show reports failedToShow.
  virtual void Show(std::function<void()> earnedReward = {}) = 0;
  /// Forgets the ad; no event follows.
  virtual void Destroy() = 0;
};

/// Handlers of a banner's events; called on the network's thread.
struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
};

/// A banner view along the bottom of the screen, the network's standard size.
/// Thread-safe.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void SetEvents(BannerEvents events) = 0;
  /// Fetches an ad into the view; shows it when it arrives.
  virtual void Load(const AdRequest& request) = 0;
  /// Removes the view from the screen; no event follows.
  virtual void Destroy() = 0;
};

/// The ad network as the game sees it. Calls are made on the frame loop; every
/// callback arrives later on the network's thread (never inside the call).
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Starts the network; `done` is called once when it is ready.
  virtual void Initialize(std::function<void()> done) = 0;
  /// Whether the app is paused while a full-screen ad is on screen: the app then goes
  /// to the background when one opens and returns when it closes, as on a phone, and
  /// the world's game time stands still in between (World::SetGameTimePaused), set and
  /// cleared by the network itself whoever listens. The option counts when an ad opens.
  virtual void SetPauseAppWhileShowing(bool pause) = 0;
  /// Told (on the network's thread) when a full-screen ad sends the app to the
  /// background (true) and when the app returns (false).
  virtual void SetAppPauseListener(std::function<void(bool paused)> listener) = 0;
  /// A banner view for `unitId` at the bottom of the screen, not yet loaded.
  virtual std::shared_ptr<BannerView> CreateBanner(std::string unitId) = 0;
  /// Loads a full-screen ad of `format` (not Banner) for `unitId`; `done` gets the ad,
  /// or nullptr and the error.
  using LoadDone = std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)>;
  virtual void Load(AdFormat format, std::string unitId, const AdRequest& request, LoadDone done) = 0;

  /// Called by World::Step on the frame loop before the hand-offs are drained: lets
  /// the network deliver what is due at `now` (Clock::unscaledTime, seconds: it runs
  /// on while game time stands still behind an ad) and keep its
  /// on-screen parts (banner, full-screen ad) up to date in `world`.
  virtual void Advance(World& world, double now) = 0;
};

}  // namespace eng
