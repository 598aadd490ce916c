#pragma once

// The real game on the real content in a test: a save folder of its own, a test platform
// of a given screen size, recorded sound, fixed 1/60 s frames and taps on the middle of
// an interface object as a finger would land them.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/Game.h"
#include "support/temp_dir.h"

namespace testsupport {

class RealGame {
 public:
  /// Makes the game (not yet booted) with a fresh save folder named after `prefix`.
  RealGame(std::string_view prefix, int width, int height) : dir_(MakeTempDir(prefix)), w_(width), h_(height) {
    platform.SetScreenSize(width, height);
    game = std::make_unique<game::Game>(OBS_CONTENT_DIR, dir_, platform, audio);
  }
  ~RealGame() {
    game.reset();
    std::filesystem::remove_all(dir_);
  }
  RealGame(const RealGame&) = delete;
  RealGame& operator=(const RealGame&) = delete;

  eng::World& world() { return game->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game->Step(1.f / 60.f);
      game->EndFrame();
    }
  }
  /// The centre of the object at `path`, in screen points (y down); a failure when it
  /// is missing or has no place on screen.
  eng::Vec2 CentreOf(const std::string& path) {
    eng::Object* o = world().FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const auto r = eng::ui::ScreenRect(*o, w_, h_);
    EXPECT_TRUE(r) << path;
    return r ? eng::Vec2{r->x + r->w / 2, static_cast<float>(h_) - (r->y + r->h / 2)} : eng::Vec2{};
  }
  /// A tap at `at` (screen points, y down); what took it, or null.
  eng::Object* Tap(eng::Vec2 at) { return eng::ui::Tap(world(), at, w_, h_); }

  eng::TestPlatform platform;
  eng::RecordingAudio audio;
  std::unique_ptr<game::Game> game;

 private:
  std::filesystem::path dir_;
  int w_, h_;
};

}  // namespace testsupport
