/*
 * Reads the command line and starts one of three modes: a content check, a headless script, or the
 * window. Options are gathered into one RunnerOptions, which the script runner or the desktop loop
 * then receives. Ad settings are layered, from defaults through the settings file to the flags, so
 * their order matters. The exit code is 2 for a bad size, a bad ad setting or a mode that cannot
 * run, and 1 for broken content or an escaped exception.
 */
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/SimulatedAds.h"
#include "engine/TypeInfo.h"
#include "game/ContentCheck.h"
#include "game/ContentRules.h"
#include "game/Game.h"
#include "game/runner/ScriptRunner.h"

#ifdef OBS_HAVE_FRONTEND
#include "app/desktop.h"
#endif

namespace {

// Accepts "1080x1920" or "1080X1920", with each side from 1 to 16384. The outputs are written only
// on success, so a rejected size leaves the caller's values alone.
bool ParseSize(const std::string& s, int& w, int& h) {
  int a = 0, b = 0;
  char x = 0;
  if (std::sscanf(s.c_str(), "%d%c%d", &a, &x, &b) != 3 || (x != 'x' && x != 'X') || a <= 0 || b <= 0 || a > 16384 ||
      b > 16384)
    return false;
  w = a;
  h = b;
  return true;
}

}  // namespace

static int Run(int argc, char** argv) {
  CLI::App app{"observatory: a three-floor escape room"};
  bool headless = false;
  bool checkContent = false;
  std::string script, saveDir, screen, language, contentDir = OBS_CONTENT_DIR;
  bool debug = false;
  // Optional rather than zero by default, so that --seed 0 counts as a real seed and leaving it
  // out as none.
  std::optional<std::uint32_t> seed;
  app.add_flag("--headless", headless, "Run without a window (needs --script)");
  app.add_option("--script", script, "Script to play headless")->check(CLI::ExistingFile);
  app.add_option("--save-dir", saveDir, "Folder of the save store (default: the player's data folder)");
  app.add_option("--screen", screen, "Screen size in pixels, WxH (default 1080x1920 headless, 540x960 window)");
  app.add_option("--language", language, "The device's system language (en, ja, pt-BR, zh-Hant, ...)");
  app.add_flag("--debug", debug, "Turn the debug tools on");
  app.add_option("--seed", seed, "Seed of the random riddle draws");
  app.add_option("--content", contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_flag("--check-content", checkContent, "Check every content file and exit");
  // The simulated ad network; these override the data folder's adnetwork.json.
  std::string network, consent, consentForm, consentStored;
  std::vector<std::string> adFill;
  std::optional<double> adSeconds;
  app.add_option("--network", network, "Whether the network is reachable: on|off")->check(CLI::IsMember({"on", "off"}));
  app.add_option("--ads", adFill, "How ad loads answer: fill|fail|silent, or HOW:FORMAT (banner, interstitial, rewarded, appopen)");
  app.add_option("--consent", consent, "Where the user is for consent rules: eea|outside")
      ->check(CLI::IsMember({"eea", "outside"}));
  app.add_option("--consent-form", consentForm, "How the consent form is answered: ask|accept|decline")
      ->check(CLI::IsMember({"ask", "accept", "decline"}));
  app.add_option("--consent-stored", consentStored, "Stored consent status: unknown|notrequired|required|obtained")
      ->check(CLI::IsMember({"unknown", "notrequired", "required", "obtained"}));
  app.add_option("--ad-seconds", adSeconds, "Length of a full-screen ad's countdown in seconds")
      ->check(CLI::Range(0.1, 600.0));
  // This macro returns from Run by itself on a parse error and also after --help, so nothing below
  // runs in those cases.
  CLI11_PARSE(app, argc, argv);

  // Handled before the save folder is worked out, so a check needs neither a script nor a window.
  if (checkContent) {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    eng::Resources res(contentDir);
    res.SetRequirements(game::GameContentRequirements());
    const auto errors = game::CheckContent(res);
    for (const auto& e : errors) std::cerr << e.ToString() << "\n";
    std::cout << (errors.empty() ? "content ok\n" : "content has errors\n");
    return errors.empty() ? 0 : 1;
  }

  game::RunnerOptions opt;
  opt.contentDir = contentDir;
  opt.saveDir = saveDir.empty() ? std::filesystem::path(eng::SaveStore::DefaultFolder()) : std::filesystem::path(saveDir);
  // Writes straight into the options; without --screen their default size stays.
  if (!screen.empty() && !ParseSize(screen, opt.screenWidth, opt.screenHeight)) {
    std::cerr << "--screen takes WxH, e.g. 1080x1920\n";
    return 2;
  }
  if (!language.empty()) opt.language = language;
  if (debug) opt.debug = true;
  opt.seed = seed;

  // Headless scripts answer the consent form themselves; a player taps it.
  eng::SimulatedAdsSettings ads = headless ? opt.ads : eng::SimulatedAdsSettings{};
  // Read before the flags are applied, because each flag given below overwrites what the file set.
  // A flag left out keeps the file's value.
  eng::ReadSimulatedAdsSettings(opt.saveDir / "adnetwork.json", ads);
  if (!network.empty()) ads.reachable = network == "on";
  for (const std::string& f : adFill) {
    // Without a colon, substr takes the whole text and the setting applies to every format.
    // Entries apply in order: "fail" then "fill:banner" leaves only banners filling, while the
    // reverse order makes all four fail.
    const auto colon = f.find(':');
    auto how = eng::ParseAdFill(f.substr(0, colon));
    auto format = colon == std::string::npos ? std::nullopt : eng::ParseAdFormat(f.substr(colon + 1));
    if (!how || (colon != std::string::npos && !format)) {
      std::cerr << "--ads takes fill|fail|silent, optionally with :banner, :interstitial, :rewarded or :appopen\n";
      return 2;
    }
    // The format's enum value doubles as its index into the fill array, so the enum and the bound
    // of 4 must stay in step.
    for (int i = 0; i < 4; ++i)
      if (!format || static_cast<int>(*format) == i) ads.fill[i] = *how;
  }
  if (!consent.empty()) ads.eea = consent == "eea";
  // The option check admits only three words, so the last branch can only mean decline.
  if (!consentForm.empty())
    ads.form = consentForm == "ask" ? eng::ConsentAnswer::Ask
               : consentForm == "accept" ? eng::ConsentAnswer::Accept
                                         : eng::ConsentAnswer::Decline;
  // Unlike the other ad flags this goes to the save folder, not into the settings, and so has to
  // happen before the game starts. The dereference relies on ParseConsentStatus knowing all four
  // words the option check admits.
  if (!consentStored.empty()) eng::SimulatedAds::WriteStoredConsent(opt.saveDir, *eng::ParseConsentStatus(consentStored));
  if (adSeconds) ads.adSeconds = *adSeconds;
  opt.ads = ads;

  if (headless) {
    if (script.empty()) {
      std::cerr << "--headless needs --script FILE\n";
      return 2;
    }
#ifdef OBS_HAVE_FRONTEND
    // The runner gets drawing as function pointers, so only builds with the frontend can supply
    // these two.
    opt.screenshot = &app::WriteScreenshot;
    opt.readScreen = &app::ReadScreen;
#endif
    // The options are moved away here and must not be used afterwards; this branch returns at
    // once.
    game::ScriptRunner runner(std::move(opt));
    return runner.RunFile(script);
  }
#ifdef OBS_HAVE_FRONTEND
  // Tests the flag rather than the size, so an explicit --screen 1080x1920 is kept for the window
  // too.
  if (screen.empty()) {
    opt.screenWidth = 540;
    opt.screenHeight = 960;
  }
  return app::RunDesktop(opt, argv[0]);
#else
  std::cerr << "This build has no window. Run headless: observatory --headless --script FILE\n";
  return 2;
#endif
}

// Exceptions that leave Run are reported on stderr and become exit code 1; otherwise Run's own
// code is passed through.
int main(int argc, char** argv) {
  // Nothing the machine throws at us (a full disk, a folder we may not read) may end the
  // game without a word.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "observatory: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "observatory: unexpected error\n";
  }
  return 1;
}
