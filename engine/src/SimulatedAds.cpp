/*
 * Simulates an ad network and its consent form inside the game. Public calls only change the state
 * in Core under its mutex or queue a callback on the worker. Advance, called with the current
 * time, then moves that state on, runs the due callbacks and makes the overlays on screen match.
 * Ads, banners and forms reach Core through weak pointers, so they do nothing once it is gone.
 * Where two locks are held together, Core's mutex is taken first and the banner's second; code
 * that starts from the object's own mutex releases it before locking Core.
 */
#include "engine/SimulatedAds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SimWorker.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace eng {

namespace {

constexpr int kErrorNetwork = 2;
constexpr int kErrorNoFill = 3;
constexpr int kErrorShow = 4;
// Time between the first Advance that sees a consent form and its scripted answer, when the
// settings don't leave the answer to a tap.
constexpr double kAutoAnswerSeconds = 1.0;
constexpr const char* kStateFile = "consent_state.json";

std::string Lower(std::string_view s) {
  std::string out(s);
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold for non-ASCII text.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

/// An interface object that runs a function when tapped (the simulated SDK's own buttons).
class SimTapTarget : public Component {
  ENG_COMPONENT(SimTapTarget, Component)
 public:
  std::function<void()> onTap;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override {
    // Calls a copy, so the function stays alive even if the tap destroys this component or
    // replaces onTap.
    if (auto fn = onTap) fn();
  }
};

const TypeInfo& SimTapTarget::StaticType() {
  static const TypeInfo t = MakeType<SimTapTarget>("SimTapTarget");
  return t;
}

Object* UiObject(World& world, const std::string& name, Object* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                 Vec2 size, Vec3 pos = {0, 0, 0}) {
  Object* o = world.CreateObject(name, parent);
  RectTransform& rt = o->rect();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.sizeDelta = size;
  o->SetLocalPosition(pos);
  return o;
}

// Anchors on opposite corners of the parent with no extra size make the object cover its parent.
Object* Stretch(World& world, const std::string& name, Object* parent) {
  return UiObject(world, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
}

Text* AddText(Object* o, std::string text, float size, Color color) {
  auto* t = o->AddComponent<Text>();
  t->m_Text = std::move(text);
  t->m_FontSize = size;
  t->m_Color = color;
  return t;
}

// The root is kept across scene changes, so a new scene doesn't take an open ad with it; Advance
// has to destroy it when the state behind it ends. The sort orders in use are 900 for the banner,
// 1000 for an ad and 1001 for the consent form, so the form lies above the ad.
Object* OverlayRoot(World& world, const std::string& name, int sortOrder) {
  Object* root = world.CreateObject(name);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->m_ReferenceResolution = {750, 1334};
  // Sized like the game's own canvas, so the game knows how much room the strip takes.
  canvas->m_ScreenMatchMode = Canvas::ScreenMatchMode::Expand;
  canvas->m_SortOrder = sortOrder;
  root->rect();
  world.KeepOnSceneChange(root);
  return root;
}

Object* TapButton(World& world, const std::string& name, Object* parent, Vec2 size, Vec3 pos, Color colour,
                  const std::string& label, std::function<void()> onTap) {
  Object* b = UiObject(world, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
  b->AddComponent<Image>()->m_Color = colour;
  b->AddComponent<SimTapTarget>()->onTap = std::move(onTap);
  // Advance finds the close button's label by the name "Text", so the two must change together.
  Object* text = Stretch(world, "Text", b);
  AddText(text, label, 34, {1, 1, 1, 1});
  return b;
}

}  // namespace

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "appopen";
  }
  return "?";
}

// Compares against AdFormatName, so the names read and the names printed can't drift apart. Case
// is ignored in the input: "Rewarded" gives AdFormat::Rewarded. The result also serves as an index
// into the four-element arrays of fills, load counts and last units.
std::optional<AdFormat> ParseAdFormat(std::string_view name) {
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
    if (AdFormatName(f) == Lower(name)) return f;
  return std::nullopt;
}

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "UNKNOWN";
    case ConsentStatus::NotRequired: return "NOT_REQUIRED";
    case ConsentStatus::Required: return "REQUIRED";
    case ConsentStatus::Obtained: return "OBTAINED";
  }
  return "?";
}

std::optional<AdFill> ParseAdFill(std::string_view s) {
  const std::string l = Lower(s);
  if (l == "fill") return AdFill::Fill;
  if (l == "fail") return AdFill::Fail;
  if (l == "silent") return AdFill::Silent;
  return std::nullopt;
}

// Takes the spelling of ConsentStatusName in any case, and also "notrequired", which is how
// WriteState stores NotRequired.
std::optional<ConsentStatus> ParseConsentStatus(std::string_view s) {
  const std::string l = Lower(s);
  if (l == "unknown") return ConsentStatus::Unknown;
  if (l == "notrequired" || l == "not_required") return ConsentStatus::NotRequired;
  if (l == "required") return ConsentStatus::Required;
  if (l == "obtained") return ConsentStatus::Obtained;
  return std::nullopt;
}

// Merges a JSON file into the settings passed in. A missing file is a success and changes nothing.
// False is returned only when the file can't be opened or isn't a JSON object, and the settings
// then stay as they were. A bad value or an unknown key costs only that entry: it is logged, the
// rest is applied, and the result is still true.
bool ReadSimulatedAdsSettings(const std::filesystem::path& file, SimulatedAdsSettings& settings) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file);
  if (!in) {
    log::Error("{}: cannot be read; the ad network keeps its defaults", file.string());
    return false;
  }
  // The last two arguments turn exceptions off and allow comments; a syntax error comes back as a
  // discarded value, tested below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    log::Error("{}: not a JSON object; the ad network keeps its defaults", file.string());
    return false;
  }
  SimulatedAdsSettings s = settings;
  const std::string name = file.string();
  auto bad = [&](const std::string& key) { log::Warn("{}: {}: bad value, ignored", name, key); };
  auto seconds = [&](const nlohmann::json& v, const std::string& key, double& out, bool positive) {
    // Accepts finite numbers from 0 to 3600. With `positive` set, 0 is refused too, so adSeconds
    // can't be 0 while fillSeconds can.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
        (positive && v.get<double>() <= 0) || v.get<double>() > 3600)
      return bad(key);
    out = v.get<double>();
  };
  for (const auto& [key, v] : j.items()) {
    if (key == "reachable") {
      if (v.is_boolean()) s.reachable = v.get<bool>();
      else bad(key);
    } else if (key == "fill") {
      if (!v.is_object()) {
        bad(key);
        continue;
      }
      // Each format is judged by itself: {"banner": "silent", "video": "fill"} silences banners
      // and logs a warning for fill.video.
      for (const auto& [fk, fv] : v.items()) {
        auto f = ParseAdFormat(fk);
        auto how = fv.is_string() ? ParseAdFill(fv.get<std::string>()) : std::nullopt;
        if (!f || !how) bad("fill." + fk);
        else s.fill[static_cast<int>(*f)] = *how;
      }
    } else if (key == "fillSeconds") {
      seconds(v, key, s.fillSeconds, false);
    } else if (key == "initSeconds") {
      seconds(v, key, s.initSeconds, false);
    } else if (key == "consentSeconds") {
      seconds(v, key, s.consentSeconds, false);
    } else if (key == "adSeconds") {
      seconds(v, key, s.adSeconds, true);
    } else if (key == "consent") {
      if (!v.is_object()) {
        bad(key);
        continue;
      }
      for (const auto& [ck, cv] : v.items()) {
        // A value that isn't a string matches none of the branches below and ends up as a bad
        // value.
        const std::string text = cv.is_string() ? Lower(cv.get<std::string>()) : "";
        if (ck == "geography" && (text == "eea" || text == "outside")) {
          s.eea = text == "eea";
        } else if (ck == "stored" && ParseConsentStatus(text)) {
          s.stored = *ParseConsentStatus(text);
        } else if (ck == "form" && (text == "ask" || text == "accept" || text == "decline")) {
          s.form = text == "ask" ? ConsentAnswer::Ask : text == "accept" ? ConsentAnswer::Accept : ConsentAnswer::Decline;
        } else {
          bad("consent." + ck);
        }
      }
    } else if (key == "deviceId") {
      // Exactly 32 hexadecimal digits are wanted. Their case is kept, since
      // RequestConsentInfoUpdate lowers both sides before comparing.
      if (v.is_string() && v.get<std::string>().size() == 32 &&
          v.get<std::string>().find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
        s.deviceId = v.get<std::string>();
      else
        bad(key);
    } else {
      log::Warn("{}: unknown key {}, ignored", name, key);
    }
  }
  settings = s;
  return true;
}

// --- the shared state -------------------------------------------------------------

struct SimFullScreenAd;
struct SimBanner;
struct SimConsentForm;

// State shared by the game's calls, the worker's callbacks and Advance. `mutex` guards the network
// and consent parts. It also guards pendingClose and pendingAnswer, although they stand among the
// main-thread members, because CloseAd, AnswerConsentForm and the overlay buttons set them and
// Advance consumes them.
struct SimulatedAds::Core : std::enable_shared_from_this<SimulatedAds::Core> {
  mutable std::mutex mutex;
  SimulatedAdsSettings settings;
  std::filesystem::path dataFolder;
  SimWorker worker;
  bool stopped = false;

  // Network.
  bool initializeCalled = false;
  bool pauseWhileShowing = false;
  std::function<void(bool)> pauseListener;
  // Indexed by the value of AdFormat, as is lastUnits; banners use index 0.
  std::array<int, 4> loads{};
  std::array<std::string, 4> lastUnits;
  // Weak, so the game alone keeps a banner alive, and dropping the last reference takes it off the
  // screen.
  std::vector<std::weak_ptr<SimBanner>> banners;
  struct Showing {
    std::shared_ptr<SimFullScreenAd> ad;
    std::function<void()> earnedReward;
    // Seconds of countdown still to run. It holds its full value until `started` is set by the
    // first Advance after Show.
    double left = 0;
    bool started = false;
    // Set once the countdown has ended, whatever the format, so the reward is queued at most once.
    bool rewarded = false;
    bool pausesGame = false;  // the pause option as it was when the ad opened
  };
  std::optional<Showing> showing;

  // Consent.
  ConsentStatus stored = ConsentStatus::Unknown;
  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  int updates = 0;
  struct FormShowing {
    std::function<void(const ConsentError*)> dismissed;
    // Game time of the scripted answer; a negative value means the form waits for a tap.
    double autoAt = -1;
    bool started = false;
  };
  std::optional<FormShowing> form;

  // Main thread only: what is on screen.
  ObjectRef adOverlay;
  ObjectRef consentOverlay;
  ObjectRef bannerStrip;
  // Both labels belong to the ad overlay, so these pointers are cleared when Advance destroys it.
  Text* countdown = nullptr;
  Text* closeLabel = nullptr;
  double lastNow = 0;
  // What the world was last told, so Advance calls SetGameTimePaused only when the answer changes.
  bool gamePaused = false;
  bool pendingClose = false;
  std::optional<bool> pendingAnswer;

  void After(double delay, std::function<void()> fn) { worker.After(delay, std::move(fn)); }

  std::filesystem::path StateFile() const { return dataFolder.empty() ? std::filesystem::path() : dataFolder / kStateFile; }
  void LoadStoredLocked();
  void SaveStoredLocked(bool personalised);
};

// The caller holds the mutex, and settings and dataFolder must already be set. The `stored`
// setting counts only while there is no state file; once a file exists, its content wins.
void SimulatedAds::Core::LoadStoredLocked() {
  stored = settings.stored;
  const auto file = StateFile();
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  auto st = j.is_object() && j.contains("status") && j["status"].is_string()
                ? ParseConsentStatus(j["status"].get<std::string>())
                : std::nullopt;
  // A damaged state file counts as no stored consent: the form is asked again.
  stored = st.value_or(ConsentStatus::Unknown);
}

namespace {
// Stores the status in lower case without underscores, so NotRequired goes from "NOT_REQUIRED"
// through "not_required" to "notrequired", which ParseConsentStatus reads back. Returns false
// without a folder or when the write or the rename reports an error.
bool WriteState(const std::filesystem::path& folder, ConsentStatus status, bool personalised) {
  if (folder.empty()) return false;
  std::string word = Lower(ConsentStatusName(status));
  word.erase(std::remove(word.begin(), word.end(), '_'), word.end());
  nlohmann::json j = {{"status", word}, {"personalised", personalised}};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const auto file = folder / kStateFile;
  const auto tmp = file.string() + ".tmp";
  {
    // The inner scope closes the stream before the file is renamed.
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump() << "\n";
    if (!out) return false;
  }
  // Written aside and renamed: a crash never leaves half a state file.
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}
}  // namespace

void SimulatedAds::Core::SaveStoredLocked(bool personalised) { WriteState(dataFolder, stored, personalised); }

// Needs no running network: a SimulatedAds built later on the same folder picks the status up in
// its constructor.
bool SimulatedAds::WriteStoredConsent(const std::filesystem::path& dataFolder, ConsentStatus status) {
  return WriteState(dataFolder, status, true);
}

// --- full-screen ads -----------------------------------------------------------------

struct SimFullScreenAd : FullScreenAd, std::enable_shared_from_this<SimFullScreenAd> {
  SimFullScreenAd(std::weak_ptr<SimulatedAds::Core> c, AdFormat f, std::string u)
      : core(std::move(c)), fmt(f), unit(std::move(u)) {}
  std::weak_ptr<SimulatedAds::Core> core;
  AdFormat fmt;
  std::string unit;
  // Guards `events` and `used`. It is released before Core's mutex is taken.
  mutable std::mutex mutex;
  FullScreenAdEvents events;
  bool used = false;

  AdFormat format() const override { return fmt; }
  void SetEvents(FullScreenAdEvents e) override {
    std::lock_guard lock(mutex);
    events = std::move(e);
  }
  // Hands out a copy, so handlers run without the lock and may themselves call SetEvents or
  // Destroy.
  FullScreenAdEvents Events() const {
    std::lock_guard lock(mutex);
    return events;
  }
  bool CanShow() const override {
    std::lock_guard lock(mutex);
    return !used;
  }
  // Blocks a later Show and drops the handlers. An ad already on screen stays there, because Core
  // holds its own reference to it until it is closed.
  void Destroy() override {
    std::lock_guard lock(mutex);
    used = true;
    events = {};
  }
  // Only books the ad; the next Advance opens it and starts the countdown. `used` is tested and
  // set under one lock, so of two simultaneous calls just one gets through. An ad refused because
  // another is on screen is used up as well and must be loaded anew.
  void Show(std::function<void()> earnedReward) override {
    auto c = core.lock();
    if (!c) return;
    bool ok;
    {
      std::lock_guard lock(mutex);
      ok = !used;
      used = true;
    }
    std::lock_guard lock(c->mutex);
    if (c->stopped) return;
    if (!ok || c->showing) {
      auto self = shared_from_this();
      std::string why = ok ? "another ad is on screen" : "this ad was already shown";
      // The captured pointer keeps the ad alive until the worker has reported the failure. The
      // handler is looked up at that moment, so one set or removed in the meantime counts.
      c->After(0, [self, why] {
        if (auto fn = self->Events().failedToShow) fn(AdError{kErrorShow, why});
      });
      return;
    }
    c->showing = SimulatedAds::Core::Showing{shared_from_this(), std::move(earnedReward), c->settings.adSeconds};
  }
};

// --- banners -----------------------------------------------------------------------

struct SimBanner : BannerView, std::enable_shared_from_this<SimBanner> {
  SimBanner(std::weak_ptr<SimulatedAds::Core> c, std::string u) : core(std::move(c)), unit(std::move(u)) {}
  std::weak_ptr<SimulatedAds::Core> core;
  std::string unit;
  mutable std::mutex mutex;
  BannerEvents events;
  bool loaded = false;
  bool destroyed = false;
  // Number of the latest Load. Two loads in quick succession get 1 and 2; when the first answer
  // arrives, 1 no longer matches and it is dropped, so only the newest load reports.
  int generation = 0;

  BannerEvents Events() const {
    std::lock_guard lock(mutex);
    return events;
  }
  void SetEvents(BannerEvents e) override {
    std::lock_guard lock(mutex);
    events = std::move(e);
  }
  void Destroy() override {
    std::lock_guard lock(mutex);
    destroyed = true;
    loaded = false;
    events = {};
  }
  bool Shown() const {
    std::lock_guard lock(mutex);
    return loaded && !destroyed;
  }
  // Counts the request, then queues the answer unless the fill is Silent, in which case no handler
  // is ever called for it. The fill and the network state are captured now, so changing them later
  // doesn't affect a load under way.
  void Load(const AdRequest&) override {
    auto c = core.lock();
    if (!c) return;
    int gen;
    {
      std::lock_guard lock(mutex);
      if (destroyed) return;
      gen = ++generation;
    }
    std::lock_guard lock(c->mutex);
    if (c->stopped) return;
    ++c->loads[0];
    c->lastUnits[0] = unit;
    const AdFill fill = c->settings.reachable ? c->settings.fill[0] : AdFill::Fail;
    if (fill == AdFill::Silent) return;
    auto self = shared_from_this();
    const bool reachable = c->settings.reachable;
    c->After(c->settings.fillSeconds, [self, gen, fill, reachable] {
      BannerEvents e;
      {
        std::lock_guard inner(self->mutex);
        if (self->destroyed || gen != self->generation) return;
        // A failed reload clears the flag too, so a banner that was showing disappears.
        self->loaded = fill == AdFill::Fill;
        // Copied under the lock and called after it is released, so a handler may call Load or
        // Destroy on this banner.
        e = self->events;
      }
      if (fill == AdFill::Fill) {
        if (e.loaded) e.loaded();
      } else if (e.failedToLoad) {
        e.failedToLoad(reachable ? AdError{kErrorNoFill, "No fill."} : AdError{kErrorNetwork, "Network error."});
      }
    });
  }
};

// --- consent form -------------------------------------------------------------------

struct SimConsentForm : ConsentForm {
  explicit SimConsentForm(std::weak_ptr<SimulatedAds::Core> c) : core(std::move(c)) {}
  std::weak_ptr<SimulatedAds::Core> core;
  std::mutex mutex;
  bool shown = false;

  // Works like the Show of a full-screen ad: one use per form, and a refused call uses the form
  // up. The refusal reaches `dismissed` as an error from the worker, not from inside this call.
  // The error object lives only as long as that callback.
  void Show(std::function<void(const ConsentError*)> dismissed) override {
    auto c = core.lock();
    if (!c) return;
    bool again;
    {
      std::lock_guard lock(mutex);
      again = shown;
      shown = true;
    }
    std::lock_guard lock(c->mutex);
    if (c->stopped) return;
    if (again || c->form) {
      c->After(0, [dismissed = std::move(dismissed), again] {
        const ConsentError e{kErrorShow, again ? "The form was already shown." : "Another form is on screen."};
        if (dismissed) dismissed(&e);
      });
      return;
    }
    c->form = SimulatedAds::Core::FormShowing{std::move(dismissed)};
  }
};

// --- SimulatedAds --------------------------------------------------------------------

SimulatedAds::SimulatedAds(SimulatedAdsSettings settings, std::filesystem::path dataFolder)
    : core_(std::make_shared<Core>()) {
  std::lock_guard lock(core_->mutex);
  core_->settings = std::move(settings);
  core_->dataFolder = std::move(dataFolder);
  // Comes after the two assignments because it reads both the settings and the folder.
  core_->LoadStoredLocked();
}

SimulatedAds::~SimulatedAds() { Shutdown(); }

// The mutex is released before Stop, which waits for a running job; the consent callback takes
// this same mutex, so holding it here could block both threads for good. The destructor calls this
// again, which changes nothing after an earlier Shutdown. Callbacks still queued are dropped
// without being called.
void SimulatedAds::Shutdown() {
  {
    std::lock_guard lock(core_->mutex);
    core_->stopped = true;
  }
  core_->worker.Stop();
}

void SimulatedAds::Initialize(std::function<void()> done) {
  std::lock_guard lock(core_->mutex);
  if (core_->stopped) return;
  core_->initializeCalled = true;
  core_->After(core_->settings.initSeconds, [done = std::move(done)] {
    if (done) done();
  });
}

void SimulatedAds::SetPauseAppWhileShowing(bool pause) {
  std::lock_guard lock(core_->mutex);
  core_->pauseWhileShowing = pause;
}

void SimulatedAds::SetAppPauseListener(std::function<void(bool paused)> listener) {
  std::lock_guard lock(core_->mutex);
  core_->pauseListener = std::move(listener);
}

std::shared_ptr<BannerView> SimulatedAds::CreateBanner(std::string unitId) {
  auto b = std::make_shared<SimBanner>(core_, std::move(unitId));
  std::lock_guard lock(core_->mutex);
  // Expired entries are removed only here; the other loops over the list skip them when lock()
  // returns null.
  std::erase_if(core_->banners, [](const auto& w) { return w.expired(); });
  core_->banners.push_back(b);
  return b;
}

// Serves the full-screen formats; banners load through their own view, so Banner returns without a
// count or an answer. `done` gets either an ad and a null error, or no ad and an error that is
// valid only during the call. With a Silent fill it isn't called at all.
void SimulatedAds::Load(AdFormat format, std::string unitId, const AdRequest&, LoadDone done) {
  std::lock_guard lock(core_->mutex);
  if (core_->stopped || format == AdFormat::Banner) return;
  const int i = static_cast<int>(format);
  ++core_->loads[i];
  // Must copy here, because unitId is moved into the callback below.
  core_->lastUnits[i] = unitId;
  const bool reachable = core_->settings.reachable;
  const AdFill fill = reachable ? core_->settings.fill[i] : AdFill::Fail;
  if (fill == AdFill::Silent) return;
  std::weak_ptr<Core> weak = core_;
  core_->After(core_->settings.fillSeconds, [weak, format, unit = std::move(unitId), fill, reachable,
                                             done = std::move(done)] {
    if (!done) return;
    if (fill == AdFill::Fill) {
      done(std::make_shared<SimFullScreenAd>(weak, format, unit), nullptr);
    } else {
      const AdError e = reachable ? AdError{kErrorNoFill, "No fill."} : AdError{kErrorNetwork, "Network error."};
      done(nullptr, &e);
    }
  });
}

// Forgets the consent in memory and on disk. An update already queued will see the cleared status,
// because it reads `stored` when it runs.
void SimulatedAds::Reset() {
  std::lock_guard lock(core_->mutex);
  core_->stored = ConsentStatus::Unknown;
  core_->status = ConsentStatus::Unknown;
  core_->formAvailable = false;
  std::error_code ec;
  if (!core_->StateFile().empty()) std::filesystem::remove(core_->StateFile(), ec);
}

// Works out whether consent is needed, on the worker after consentSeconds. Geography and
// reachability are fixed when the call is made, the stored consent is read when the callback runs.
// If the network is unreachable, `done` gets an error, and the status and form availability keep
// their earlier values.
void SimulatedAds::RequestConsentInfoUpdate(const ConsentRequest& request,
                                            std::function<void(const ConsentError*)> done) {
  std::lock_guard lock(core_->mutex);
  if (core_->stopped) return;
  ++core_->updates;
  const bool testDevice = std::any_of(request.testDeviceIds.begin(), request.testDeviceIds.end(),
                                      [&](const std::string& id) { return Lower(id) == Lower(core_->settings.deviceId); });
  // The debug geography counts only on a listed test device. With the flag set, the device not
  // listed and `eea` false, the answer is NotRequired.
  const bool eea = (request.debugGeographyEEA && testDevice) || core_->settings.eea;
  const bool reachable = core_->settings.reachable;
  std::weak_ptr<Core> weak = core_;
  core_->After(core_->settings.consentSeconds, [weak, eea, reachable, done = std::move(done)] {
    auto c = weak.lock();
    if (!c) return;
    if (!reachable) {
      const ConsentError e{kErrorNetwork, "Error making request: the network is unreachable."};
      if (done) done(&e);
      return;
    }
    {
      // The lock ends before `done` runs, so `done` can call Status or LoadConsentForm, which lock
      // the same mutex.
      std::lock_guard inner(c->mutex);
      if (!eea) {
        c->status = ConsentStatus::NotRequired;
        c->formAvailable = false;
      } else {
        // A stored Unknown or Required becomes Required; Obtained and NotRequired carry over. The
        // form is available in each of these cases, even when consent was given before.
        c->status = c->stored == ConsentStatus::Obtained || c->stored == ConsentStatus::NotRequired
                        ? c->stored
                        : ConsentStatus::Required;
        c->formAvailable = true;
      }
    }
    if (done) done(nullptr);
  });
}

bool SimulatedAds::IsConsentFormAvailable() const {
  std::lock_guard lock(core_->mutex);
  return core_->formAvailable;
}

ConsentStatus SimulatedAds::Status() const {
  std::lock_guard lock(core_->mutex);
  return core_->status;
}

void SimulatedAds::LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, const ConsentError*)> done) {
  std::lock_guard lock(core_->mutex);
  if (core_->stopped) return;
  // Decided at the time of the call, so an update that finishes while the form is loading doesn't
  // change the result.
  const bool ok = core_->formAvailable && core_->settings.reachable;
  std::weak_ptr<Core> weak = core_;
  core_->After(core_->settings.consentSeconds, [weak, ok, done = std::move(done)] {
    if (!done) return;
    if (!ok) {
      const ConsentError e{kErrorNetwork, "No consent form is available."};
      done(nullptr, &e);
      return;
    }
    done(std::make_shared<SimConsentForm>(weak), nullptr);
  });
}

// One frame of the network, in a fixed order: change the state under the lock, run the due
// callbacks, take a snapshot, then build or remove interface objects. What the callbacks change is
// therefore visible in the same frame. Time running backwards counts as no time passed.
void SimulatedAds::Advance(World& world, double now) {
  Core& c = *core_;
  const double dt = std::max(0.0, now - c.lastNow);
  c.lastNow = now;
  {
    std::unique_lock lock(c.mutex);
    if (c.stopped) {
      // A network stopped mid-ad must not leave the game standing still.
      if (c.gamePaused) {
        c.gamePaused = false;
        world.SetGameTimePaused(false);
      }
      return;
    }

    // Full-screen ad: shown from the frame after Show, counting down on the clock of `now`.
    if (c.pendingClose && c.showing) {
      c.pendingClose = false;
      auto ad = c.showing->ad;
      // Cleared before `closed` runs, so that handler can already show the next ad.
      c.showing.reset();
      auto listener = c.pauseWhileShowing ? c.pauseListener : nullptr;
      c.After(0, [ad, listener] {
        if (auto fn = ad->Events().closed) fn();
        if (listener) listener(false);
      });
    }
    // Drops a close request that found no ad, so it can't close the next one.
    c.pendingClose = false;
    if (c.showing) {
      auto& s = *c.showing;
      // The first frame only opens the ad and takes no time off. With 5 seconds and frames of 0.5
      // s, the countdown ends on the tenth frame after this one.
      if (!s.started) {
        s.started = true;
        s.pausesGame = c.pauseWhileShowing;
        auto ad = s.ad;
        auto listener = c.pauseWhileShowing ? c.pauseListener : nullptr;
        c.After(0, [ad, listener] {
          if (listener) listener(true);
          const FullScreenAdEvents e = ad->Events();
          if (e.opened) e.opened();
          if (e.impression) e.impression();
          if (e.paid) e.paid(AdValue{1500, "USD"});
        });
      } else if (s.left > 0) {
        s.left = std::max(0.0, s.left - dt);
      }
      if (s.left <= 0 && !s.rewarded) {
        s.rewarded = true;
        // Queued after the opening events, and the worker keeps that order for equal times. RunDue
        // below delivers it within this same Advance.
        if (s.ad->fmt == AdFormat::Rewarded && s.earnedReward) c.After(0, std::move(s.earnedReward));
      }
    }
    // Consent form: answered by a tap, or by the simulated user after a second.
    if (c.form) {
      if (!c.form->started) {
        c.form->started = true;
        // A form first seen at time 10 is answered by the first Advance at 11 or later.
        if (c.settings.form != ConsentAnswer::Ask) c.form->autoAt = now + kAutoAnswerSeconds;
      }
      // An answer already given by a tap takes precedence over the scripted one.
      if (!c.pendingAnswer && c.form->autoAt >= 0 && now >= c.form->autoAt)
        c.pendingAnswer = c.settings.form == ConsentAnswer::Accept;
      if (c.pendingAnswer) {
        const bool personalised = *c.pendingAnswer;
        c.pendingAnswer.reset();
        // Declining also counts as Obtained, since the user has answered; only the `personalised`
        // value in the state file tells the two apart.
        c.stored = ConsentStatus::Obtained;
        c.status = ConsentStatus::Obtained;
        c.SaveStoredLocked(personalised);
        auto dismissed = std::move(c.form->dismissed);
        // Cleared before `dismissed` runs, so that the callback can show another form.
        c.form.reset();
        c.After(0, [dismissed = std::move(dismissed)] {
          if (dismissed) dismissed(nullptr);
        });
      }
    }
    // An answer that found no form must not be applied to the next one.
    c.pendingAnswer.reset();
  }
  // Has to run outside the lock: callbacks take the same mutex, and RunDue doesn't return until
  // they finish.
  c.worker.RunDue(now);

  // What is on screen follows the state (main thread only, outside the lock).
  std::optional<AdFormat> showing;
  double left = 0;
  bool formShown, banner, pauseGame = false;
  std::string bannerUnit;
  {
    std::lock_guard lock(c.mutex);
    // An ad shown by a callback just now isn't started yet and stays undrawn for this frame. That
    // gap removes the old overlay between two ads, so the next one is built with the right label.
    if (c.showing && c.showing->started) {
      showing = c.showing->ad->fmt;
      left = c.showing->left;
      pauseGame = c.showing->pausesGame;
    }
    formShown = c.form.has_value();
    banner = false;
    for (const auto& w : c.banners)
      if (auto b = w.lock(); b && b->Shown()) {
        banner = true;
        // With several banners loaded, the last one in the list supplies the unit.
        bannerUnit = b->unit;
      }
  }
  // As on a phone, the app stands still behind the ad; the countdown above runs on the
  // network's own clock. Done here rather than by the game's pause listener, so the
  // game comes back even when nothing on its side is left to hear the return.
  if (pauseGame != c.gamePaused) {
    c.gamePaused = pauseGame;
    world.SetGameTimePaused(pauseGame);
  }
  // Objects are built or destroyed only when the state and the screen disagree, not every frame.
  // The same pattern serves the consent form and the banner below.
  if (showing && !c.adOverlay) {
    Object* root = OverlayRoot(world, "AdOverlay", 1000);
    Object* bg = Stretch(world, "Background", root);
    bg->AddComponent<Image>()->m_Color = {0.05f, 0.06f, 0.1f, 0.96f};
    Object* label = UiObject(world, "Label", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {680, 200}, {0, 120, 0});
    std::string kind = *showing == AdFormat::Rewarded       ? "Rewarded video"
                       : *showing == AdFormat::Interstitial ? "Interstitial ad"
                                                            : "App-open ad";
    AddText(label, kind + "\n(simulated ad)", 44, {1, 1, 1, 1});
    Object* count = UiObject(world, "Countdown", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120}, {0, -60, 0});
    c.countdown = AddText(count, "", 72, {1, 0.85f, 0.3f, 1});
    std::weak_ptr<Core> weak = core_;
    // A tap only sets a flag for the next Advance. The weak pointer makes the button harmless if
    // it outlives the network.
    Object* close = TapButton(world, "CloseButton", root, {180, 90}, {260, 560, 0}, {0.3f, 0.3f, 0.35f, 1}, "×", [weak] {
      if (auto cc = weak.lock()) {
        std::lock_guard lock(cc->mutex);
        cc->pendingClose = true;
      }
    });
    c.closeLabel = close->Find("Text")->GetComponent<Text>();
    c.adOverlay = ObjectRef(root);
  } else if (!showing && c.adOverlay) {
    world.Destroy(c.adOverlay.get());
    c.adOverlay.reset();
    c.countdown = c.closeLabel = nullptr;
  }
  if (showing && c.adOverlay) {
    // Rounded up, so 4.2 seconds left shows 5 and the number vanishes only at zero. The button
    // works throughout; its label changes once the countdown is over.
    const int secs = static_cast<int>(std::ceil(left));
    c.countdown->m_Text = secs > 0 ? std::to_string(secs) : "";
    c.closeLabel->m_Text = secs > 0 ? "×" : "Close ×";
  }

  if (formShown && !c.consentOverlay) {
    Object* root = OverlayRoot(world, "ConsentOverlay", 1001);
    Stretch(world, "Background", root)->AddComponent<Image>()->m_Color = {0, 0, 0, 0.6f};
    Object* panel = UiObject(world, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {640, 720});
    panel->AddComponent<Image>()->m_Color = {0.97f, 0.97f, 0.99f, 1};
    Object* text = UiObject(world, "Text", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 360}, {0, 140, 0});
    AddText(text,
            "This game shows ads.\nMay the ad network use your data to show ads that suit you?\n(simulated consent form)",
            30, {0.1f, 0.1f, 0.15f, 1});
    std::weak_ptr<Core> weak = core_;
    // Both buttons share this function. As with the ad, the answer is only noted here, and the
    // next Advance stores it and closes the form.
    auto answer = [weak](bool yes) {
      if (auto cc = weak.lock()) {
        std::lock_guard lock(cc->mutex);
        cc->pendingAnswer = yes;
      }
    };
    TapButton(world, "ConsentButton", panel, {520, 96}, {0, -130, 0}, {0.2f, 0.45f, 0.95f, 1}, "Consent",
              [answer] { answer(true); });
    TapButton(world, "DoNotConsentButton", panel, {520, 96}, {0, -260, 0}, {0.45f, 0.45f, 0.5f, 1}, "Do not consent",
              [answer] { answer(false); });
    c.consentOverlay = ObjectRef(root);
  } else if (!formShown && c.consentOverlay) {
    world.Destroy(c.consentOverlay.get());
    c.consentOverlay.reset();
  }

  if (banner && !c.bannerStrip) {
    Object* root = OverlayRoot(world, "AdBanner", 900);
    // Spans the full width along the y = 0 edge and is kBannerHeight tall.
    Object* strip = UiObject(world, "Strip", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, kBannerHeight});
    strip->AddComponent<Image>()->m_Color = {0.12f, 0.12f, 0.16f, 1};
    Object* text = Stretch(world, "Text", strip);
    // The label is chosen when the strip is built and stays until the strip is removed.
    const bool test = bannerUnit.starts_with("test-unit/");
    AddText(text, test ? "Test ad · banner" : "Ad · banner", 24, {0.85f, 0.85f, 0.9f, 1});
    c.bannerStrip = ObjectRef(root);
  } else if (!banner && c.bannerStrip) {
    world.Destroy(c.bannerStrip.get());
    c.bannerStrip.reset();
  }
}

// Applies to requests made from now on; those already queued keep the state they captured. SetFill
// behaves the same way.
void SimulatedAds::SetReachable(bool reachable) {
  std::lock_guard lock(core_->mutex);
  core_->settings.reachable = reachable;
}

void SimulatedAds::SetFill(AdFormat format, AdFill fill) {
  std::lock_guard lock(core_->mutex);
  core_->settings.fill[static_cast<int>(format)] = fill;
}

// Status() doesn't follow until the next RequestConsentInfoUpdate has finished.
void SimulatedAds::SetEEA(bool eea) {
  std::lock_guard lock(core_->mutex);
  core_->settings.eea = eea;
}

void SimulatedAds::SetConsentAnswer(ConsentAnswer answer) {
  std::lock_guard lock(core_->mutex);
  core_->settings.form = answer;
}

// Changes the stored value and the state file but not Status(), which takes it over at the next
// consent update.
void SimulatedAds::SetStoredConsent(ConsentStatus status) {
  std::lock_guard lock(core_->mutex);
  core_->stored = status;
  core_->SaveStoredLocked(true);
}

ConsentStatus SimulatedAds::storedConsent() const {
  std::lock_guard lock(core_->mutex);
  return core_->stored;
}

SimulatedAdsSettings SimulatedAds::settings() const {
  std::lock_guard lock(core_->mutex);
  return core_->settings;
}

// Reports an ad from Show onwards, so one frame before its overlay appears.
std::optional<AdFormat> SimulatedAds::showing() const {
  std::lock_guard lock(core_->mutex);
  if (!core_->showing) return std::nullopt;
  return core_->showing->ad->fmt;
}

double SimulatedAds::secondsLeft() const {
  std::lock_guard lock(core_->mutex);
  return core_->showing ? core_->showing->left : 0;
}

// Only asks for the close: showing() still names the ad until the next Advance. False means there
// was nothing to close, and no request is left behind.
bool SimulatedAds::CloseAd() {
  std::lock_guard lock(core_->mutex);
  if (!core_->showing) return false;
  core_->pendingClose = true;
  return true;
}

bool SimulatedAds::consentFormShown() const {
  std::lock_guard lock(core_->mutex);
  return core_->form.has_value();
}

// Takes effect at the next Advance. A second call before then replaces the first answer.
bool SimulatedAds::AnswerConsentForm(bool consent) {
  std::lock_guard lock(core_->mutex);
  if (!core_->form) return false;
  core_->pendingAnswer = consent;
  return true;
}

// Looks at the banners themselves, not at the strip on screen, which catches up in Advance.
bool SimulatedAds::bannerShown() const {
  std::lock_guard lock(core_->mutex);
  for (const auto& w : core_->banners)
    if (auto b = w.lock(); b && b->Shown()) return true;
  return false;
}

// Counts requests, not ads delivered: silent and failed loads are included, calls after Shutdown
// are not.
int SimulatedAds::loadCount(AdFormat format) const {
  std::lock_guard lock(core_->mutex);
  return core_->loads[static_cast<int>(format)];
}

std::string SimulatedAds::lastUnit(AdFormat format) const {
  std::lock_guard lock(core_->mutex);
  return core_->lastUnits[static_cast<int>(format)];
}

// Counts each update request made before Shutdown, including those that end in a network error.
int SimulatedAds::consentUpdateCount() const {
  std::lock_guard lock(core_->mutex);
  return core_->updates;
}

// True as soon as Initialize is accepted, before its callback has run.
bool SimulatedAds::initializeCalled() const {
  std::lock_guard lock(core_->mutex);
  return core_->initializeCalled;
}

}  // namespace eng
