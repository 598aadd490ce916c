// The headless runner's script parser from any text. Lines that would start the game
// are dropped so a run stays a parse (the game's own robustness has its own tests);
// every other command, well formed or not, goes through the runner.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "game/runner/ScriptRunner.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path saves = [] {
    eng::log::SetQuiet(true);
    std::cout.setstate(std::ios::failbit);
    std::cerr.setstate(std::ios::failbit);
    return fs::temp_directory_path() / ("obs_script_fuzz_" + std::to_string(getpid()));
  }();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string text, line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "start" || first == "restart") continue;
    text += line + "\n";
  }
  game::RunnerOptions opt;
  opt.contentDir = OBS_CONTENT_DIR;
  opt.saveDir = saves;
  game::ScriptRunner runner(opt);
  runner.RunText(text, "fuzz.obs");
  return 0;
}
