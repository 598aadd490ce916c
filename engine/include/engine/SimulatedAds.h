#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AdNetwork.h"
#include "engine/ConsentService.h"

namespace eng {

/// How the simulated network answers a load of one format.
enum class AdFill {
  Fill,    ///< an ad arrives after SimulatedAdsSettings::fillSeconds
  Fail,    ///< a "no fill" error arrives after the same delay
  Silent,  ///< nothing ever arrives
};

/// How the simulated user answers the consent form.
enum class ConsentAnswer {
  Ask,      ///< the form waits for a tap on one of its buttons
  Accept,   ///< answered "consent" 1 s after it is shown
  Decline,  ///< answered "do not consent" 1 s after it is shown
};

/// Everything the simulated ad network and consent service can be told. Read from
/// the settings file "adnetwork.json" in the data folder (see ReadSimulatedAdsSettings)
/// and overridden by command-line options and runner commands.
struct SimulatedAdsSettings {
  /// Whether the network answers at all; unreachable loads and consent updates fail.
  bool reachable = true;
  /// Per AdFormat (indexed by its value). Default: every format fills.
  std::array<AdFill, 4> fill{AdFill::Fill, AdFill::Fill, AdFill::Fill, AdFill::Fill};
  /// Delays and the countdown are in seconds of the frame clock (Clock::unscaledTime),
  /// which runs on while game time stands still behind an ad.
  /// Seconds from a load to its answer. >= 0.
  double fillSeconds = 1.0;
  /// Seconds from Initialize to its completion. >= 0.
  double initSeconds = 0.5;
  /// Seconds from a consent update or form load to its answer. >= 0.
  double consentSeconds = 0.3;
  /// Length of a full-screen ad's countdown, seconds. > 0.
  double adSeconds = 5.0;
  /// The user is inside the European Economic Area (consent rules apply).
  bool eea = false;
  /// Stored consent status used when the data folder holds no consent state yet.
  ConsentStatus stored = ConsentStatus::Unknown;
  ConsentAnswer form = ConsentAnswer::Ask;
  /// This device's hashed id (32 hex digits); a request listing it is from a test device.
  std::string deviceId = "5F3A9C21D04B7E68A1C2F0E9B8D7C6A5";
};

/// Reads `file` (JSON with comments) over `settings`; keys that are missing keep their
/// value. Unknown keys and bad values are logged with the file and key and skipped.
/// Returns false (settings untouched) when the file cannot be read or parsed; a
/// missing file is not an error and returns true.
///
///     { "reachable": true, "fill": { "rewarded": "fail" }, "fillSeconds": 1,
///       "initSeconds": 0.5, "consentSeconds": 0.3, "adSeconds": 5,
///       "consent": { "geography": "eea", "stored": "obtained", "form": "accept" },
///       "deviceId": "5F3A..." }
bool ReadSimulatedAdsSettings(const std::filesystem::path& file, SimulatedAdsSettings& settings);

/// Parses "fill", "fail", "silent".
std::optional<AdFill> ParseAdFill(std::string_view s);
/// Parses "unknown", "notrequired", "required", "obtained".
std::optional<ConsentStatus> ParseConsentStatus(std::string_view s);

/// The ad network and consent service of this game's desktop builds: no server, every
/// answer simulated from the settings. Callbacks run on a worker thread of its own,
/// as a real SDK's do, but only when the frame loop lets it (Advance), so a run with
/// fixed frames stays deterministic. Full-screen ads, the consent form and the banner
/// are drawn as interface objects of their own (roots "AdOverlay", "ConsentOverlay",
/// "AdBanner") above the game.
///
/// The consent state outlives the run in "consent_state.json" in the data folder
/// (none: kept in memory only).
class SimulatedAds : public AdNetwork, public ConsentService {
 public:
  /// Network ids of the published test units: an ad for one of them is marked as a test ad.
  static constexpr std::string_view kTestBannerUnit = "test-unit/banner";
  static constexpr std::string_view kTestInterstitialUnit = "test-unit/interstitial";
  static constexpr std::string_view kTestRewardedUnit = "test-unit/rewarded";
  static constexpr std::string_view kTestAppOpenUnit = "test-unit/appopen";
  /// Height of the banner strip in the units of a 750 × 1334 canvas that fits the
  /// screen (Expand), as the game's own canvas does: the game leaves this much free
  /// along the bottom.
  static constexpr float kBannerHeight = 60;

  explicit SimulatedAds(SimulatedAdsSettings settings, std::filesystem::path dataFolder = {});
  /// Stops the worker; pending callbacks are dropped.
  ~SimulatedAds() override;
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;

  /// Stops the worker at once: nothing more is delivered, later calls do nothing.
  /// Call before the world that receives the callbacks goes away.
  void Shutdown();

  // --- AdNetwork ------------------------------------------------------------------
  void Initialize(std::function<void()> done) override;
  void SetPauseAppWhileShowing(bool pause) override;
  void SetAppPauseListener(std::function<void(bool paused)> listener) override;
  std::shared_ptr<BannerView> CreateBanner(std::string unitId) override;
  void Load(AdFormat format, std::string unitId, const AdRequest& request, LoadDone done) override;
  void Advance(World& world, double now) override;

  // --- ConsentService ---------------------------------------------------------------
  void Reset() override;
  void RequestConsentInfoUpdate(const ConsentRequest& request, std::function<void(const ConsentError*)> done) override;
  bool IsConsentFormAvailable() const override;
  ConsentStatus Status() const override;
  void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError*)> done) override;

  // --- what the runner, the front end and tests change or look at --------------------
  void SetReachable(bool reachable);
  void SetFill(AdFormat format, AdFill fill);
  void SetEEA(bool eea);
  void SetConsentAnswer(ConsentAnswer answer);
  /// Writes the stored consent status (as if an earlier run had left it).
  void SetStoredConsent(ConsentStatus status);
  /// The same for a data folder without a running network (false when it cannot be written).
  static bool WriteStoredConsent(const std::filesystem::path& dataFolder, ConsentStatus status);
  /// The stored consent status (what the next run's update starts from).
  ConsentStatus storedConsent() const;
  SimulatedAdsSettings settings() const;

  /// The full-screen ad on show, or nothing.
  std::optional<AdFormat> showing() const;
  /// Seconds left on the full-screen ad's countdown (0 when none or over).
  double secondsLeft() const;
  /// Closes the full-screen ad on show (a rewarded video before its end earns
  /// nothing). Returns false when none is on show.
  bool CloseAd();
  /// True while the consent form is on show.
  bool consentFormShown() const;
  /// Answers the consent form on show; false when none is.
  bool AnswerConsentForm(bool consent);
  /// True while a loaded banner is on screen.
  bool bannerShown() const;
  /// Loads asked for so far, per format; and the unit of the latest one.
  int loadCount(AdFormat format) const;
  std::string lastUnit(AdFormat format) const;
  /// Consent updates asked for so far.
  int consentUpdateCount() const;
  /// Whether Initialize has been called.
  bool initializeCalled() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace eng
