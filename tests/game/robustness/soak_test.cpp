// Long play must not pile objects up: walking the slice and opening and closing
// boards over and over leaves the scene the same size, and no sequence or tween
// outlives what started it.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/Game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::size_t CountObjects(const eng::Object& o) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < o.childCount(); ++i) n += CountObjects(*o.child(i));
  return n;
}

std::size_t CountObjects(eng::World& w) {
  std::size_t n = 0;
  for (eng::Object* r : w.Roots()) n += CountObjects(*r);
  return n;
}

TEST(SoakTest, RoundsOfPlayLeaveTheSceneTheSameSize) {
  const fs::path save = testsupport::MakeTempDir("obs_soak_");
  eng::TestPlatform platform;
  platform.SetScreenSize(1080, 1920);
  eng::RecordingAudio audio;
  game::Game g(OBS_CONTENT_DIR, save, platform, audio);
  ASSERT_TRUE(g.Boot());
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      g.Step(1.f / 60.f);
      g.EndFrame();
    }
  };
  frames(300);
  eng::World& w = g.world();
  auto send = [&](const char* tag, std::string_view msg, eng::Arg arg = {}) {
    w.bus().Send(w.bus().FindByTag(tag), msg, arg);
  };
  // A finger on the centre of an interface object.
  auto tap = [&](const char* path) {
    eng::Object* o = w.FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    auto r = eng::ui::ScreenRect(*o, 1080, 1920);
    ASSERT_TRUE(r) << path;
    ASSERT_NE(eng::ui::Tap(w, {r->x + r->w / 2, 1920 - (r->y + r->h / 2)}, 1080, 1920), nullptr) << path;
  };
  send("UIController", "StartNewGame");
  frames(90);
  // One round: around the four walls, the table and back, the menu opened and closed,
  // back to the title and into play again.
  auto round = [&] {
    for (int screen : {101, 102, 103, 100, 110, 100}) {
      send("PanelWall", "OnScreenButton", screen);
      frames(60);
    }
    send("UIController", "DispMenuBoard");
    frames(5);
    tap("/CanvasUI/Panel/BoardCanvas/MenuBoard/GoTitleButton");
    frames(30);
    send("UIController", "StartLoadGame");
    frames(90);
  };
  round();
  round();
  const std::size_t objects = CountObjects(w);
  const std::size_t sequences = w.scheduler().size();
  const std::size_t tweens = w.tweens().Count();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(CountObjects(w), objects);
  EXPECT_LE(w.scheduler().size(), sequences);
  EXPECT_LE(w.tweens().Count(), tweens);
  fs::remove_all(save);
}

}  // namespace
