#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "game/ContentCheck.h"
#include "game/Game.h"
#include "game/runner/ScriptRunner.h"

#ifdef OBS_HAVE_FRONTEND
#include "app/desktop.h"
#endif

namespace {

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
  CLI11_PARSE(app, argc, argv);

  if (checkContent) {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    eng::Resources res(contentDir);
    const auto errors = game::CheckContent(res);
    for (const auto& e : errors) std::cerr << e.ToString() << "\n";
    std::cout << (errors.empty() ? "content ok\n" : "content has errors\n");
    return errors.empty() ? 0 : 1;
  }

  game::RunnerOptions opt;
  opt.contentDir = contentDir;
  opt.saveDir = saveDir.empty() ? std::filesystem::path(eng::SaveStore::DefaultFolder()) : std::filesystem::path(saveDir);
  if (!screen.empty() && !ParseSize(screen, opt.screenWidth, opt.screenHeight)) {
    std::cerr << "--screen takes WxH, e.g. 1080x1920\n";
    return 2;
  }
  if (!language.empty()) opt.language = language;
  if (debug) opt.debug = true;
  opt.seed = seed;

  if (headless) {
    if (script.empty()) {
      std::cerr << "--headless needs --script FILE\n";
      return 2;
    }
#ifdef OBS_HAVE_FRONTEND
    opt.screenshot = &app::WriteScreenshot;
#endif
    game::ScriptRunner runner(std::move(opt));
    return runner.RunFile(script);
  }
#ifdef OBS_HAVE_FRONTEND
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
