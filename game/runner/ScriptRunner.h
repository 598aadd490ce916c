#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Picture.h"
#include "engine/SimulatedAds.h"

namespace eng {
class World;
class Resources;
}  // namespace eng

namespace game {

class Game;

/// Settings of a headless run; the script's own set-up lines may change them.
struct RunnerOptions {
  std::filesystem::path contentDir;
  std::filesystem::path saveDir;
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// The device's system language as a locale ("en", "pt-BR", "zh-Hant", ...).
  std::string language = "en";
  std::optional<bool> debug;
  std::optional<std::uint32_t> seed;
  /// The simulated ad network and consent service. A script's consent form is
  /// answered "accept" unless it says otherwise.
  eng::SimulatedAdsSettings ads = [] {
    eng::SimulatedAdsSettings s;
    s.form = eng::ConsentAnswer::Accept;
    return s;
  }();
  /// Draws the current frame and writes it as PNG; set by an app built with the front
  /// end. Without it the `screenshot` command fails with a clear message.
  std::function<bool(eng::World&, eng::Resources&, int w, int h, const std::filesystem::path& file)> screenshot;
  /// Draws the current frame at w×h and reads back the rectangle x, y (from the
  /// bottom), rw × rh, for the game's own screenshot notes; set like `screenshot`.
  /// Without it the notes come out blank.
  std::function<std::optional<eng::Picture>(eng::World&, eng::Resources&, int w, int h, int x, int y, int rw, int rh)>
      readScreen;
};

/// Plays a script against the game without a window. Simulated time advances in
/// frames of 1/60 s, so a run is deterministic.
class ScriptRunner {
 public:
  explicit ScriptRunner(RunnerOptions options);
  ~ScriptRunner();

  /// Runs the script file; returns the process exit code (0 when every check held).
  int RunFile(const std::filesystem::path& script);
  /// Runs script text; `name` is used in messages.
  int RunText(const std::string& text, const std::string& name);

  /// Runs one script line (a set-up line, `start`, a tap, a wait, a check ...); the
  /// solver plays the game through this, so every move it makes is a script line.
  /// Returns false when the line fails; the reason is then lastFailure().
  bool Command(const std::string& line);
  /// Why the last failing line failed.
  const std::string& lastFailure() const;
  /// Failing lines are printed to stderr (the default) or only kept for lastFailure.
  void SetEcho(bool echo);
  /// Forgets the log lines kept for `expect log` (long solver runs).
  void ClearLog();
  /// The running game, or nullptr before `start` and after `restart`.
  Game* game();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game
