// The game never crashes on data: every screen, board, interface and room template is rewritten with
// hostile numbers in its settings, then the game visits every screen and taps
// everything that takes taps. Under the sanitizers any out-of-range access fails.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/Game.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Integers that break careless indexing: negative, just past a table, huge.
constexpr int kHostile[] = {-1, 12, 30, 99, 100, 1000, 2147483647, -2147483647};

void Poison(nlohmann::json& j, std::mt19937& rng, int& changed) {
  if (j.is_object()) {
    for (auto& [key, value] : j.items()) {
      if (key.rfind("m_", 0) == 0 && value.is_number_integer() && rng() % 2 == 0) {
        value = kHostile[rng() % std::size(kHostile)];
        ++changed;
      } else if (key.rfind("m_", 0) == 0 && key.find("Color") == std::string::npos && value.is_array() &&
                 !value.empty() && value[0].is_number_integer()) {
        // Lists of numbers (events, screens); colours are checked as content errors instead.
        for (auto& v : value) v = kHostile[rng() % std::size(kHostile)];
        ++changed;
      } else {
        Poison(value, rng, changed);
      }
    }
  } else if (j.is_array()) {
    for (auto& v : j) Poison(v, rng, changed);
  }
}

std::vector<int> ScreenNumbers(const fs::path& content) {
  std::vector<int> out;
  for (const auto& e : fs::directory_iterator(content / "Screen")) {
    const std::string stem = e.path().stem().string();
    if (stem.rfind("Screen", 0) == 0) out.push_back(std::stoi(stem.substr(6)));
  }
  return out;
}

class MonkeyTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, HostileSettingsNeverCrashThePlay) {
  const fs::path dir = testsupport::MakeTempDir("obs_monkey_" + std::to_string(GetParam()) + "_");
  fs::copy(OBS_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
  std::mt19937 rng(GetParam());
  int changed = 0;
  for (const char* folder : {"Screen", "Board", "UI", "Items", "Room"}) {
    for (const auto& e : fs::directory_iterator(dir / "content" / folder)) {
      if (e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      auto j = nlohmann::json::parse(in, nullptr, false, true);
      ASSERT_FALSE(j.is_discarded()) << e.path();
      Poison(j, rng, changed);
      std::ofstream(e.path()) << j.dump(1);
    }
  }
  ASSERT_GT(changed, 20);

  eng::TestPlatform platform;
  platform.SetScreenSize(1080, 1920);
  eng::RecordingAudio audio;
  {
    game::Game g(dir / "content", dir / "save", platform, audio);
    testsupport::LogCapture errors(eng::log::Level::Error);
    // Hostile screen numbers break links between files, which the full check would
    // refuse; here they must reach the running game and be survived.
    ASSERT_TRUE(g.Boot(game::Game::Checks::FilesOnly)) << (errors.lines().empty() ? "" : errors.lines().front());
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        g.Step(1.f / 60.f);
        g.EndFrame();
      }
    };
    frames(300);
    eng::World& w = g.world();
    w.bus().Send(w.bus().FindByTag("UIController"), "StartNewGame");
    frames(60);
    int taps = 0;
    int visited = 0;
    for (int screen : ScreenNumbers(dir / "content")) {
      w.bus().Send(w.bus().FindByTag("PanelWall"), "OnScreenButton", screen);
      frames(70);
      if (w.bus().FindByTag("PanelWall") && w.FindPath("/CanvasUI/Panel/GameObj/PanelWallCanvas/Screen" +
                                                          std::to_string(screen)))
        ++visited;
      // Tap everything that takes taps, the way a restless player would.
      for (int round = 0; round < 2; ++round) {
        // Taps change the scene, so hold handles and skip what has gone.
        std::vector<eng::ObjectRef> targets;
        for (eng::Object* o : eng::ui::DrawOrder(w)) targets.emplace_back(o);
        for (const auto& ref : targets) {
          eng::Object* o = ref.get();
          if (!o || !o->activeInHierarchy() || !eng::ui::TapReceiver(o)) continue;
          auto r = eng::ui::ScreenRect(*o, 1080, 1920);
          if (!r) continue;
          if (eng::ui::Tap(w, {r->x + r->w / 2, 1920 - (r->y + r->h / 2)}, 1080, 1920)) ++taps;
          frames(2);
        }
        frames(60);
      }
    }
    // The run really went through the screens and tapped things.
    EXPECT_GT(visited, 5);
    EXPECT_GT(taps, 20);
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1u, 9u));

}  // namespace
