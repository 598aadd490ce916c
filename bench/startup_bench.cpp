// What the game core costs where a player waits for it: coming up from a full save
// (the title scene built and started, the store read), and the save that follows
// every event of play (one flag written and flushed to disk).
//
// The disk benchmark runs in $OBS_BENCH_DIR when set, else in a fresh folder under
// the current directory (a tmpfs /tmp would make fsync free).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "bench/bench_game.h"
#include "game/core/Register.h"

namespace fs = std::filesystem;
using game::ApplicationController;
using Key = game::Const::PlayerPrefsKey;

namespace {

// A save as it looks late in a game: every key present.
void FillStore(eng::SaveStore& s) {
  s.SetInt(Key::VersionNo, 1);
  s.SetInt(Key::SoundOn, 1);
  s.SetFloat(Key::MusicVolume, 0.8f);
  s.SetFloat(Key::EffectVolume, 0.6f);
  s.SetInt(Key::SaveGameOn, 1);
  s.SetString(Key::EventInfo, std::string(60, '1') + std::string(40, '0'));
  s.SetString(Key::ItemInfo, "913139913101399000000000000000");
  for (std::size_t i = 0; i < Key::ItemSlot.size(); ++i) s.SetInt(Key::ItemSlot[i], i < 6 ? static_cast<int>(i) : 99);
  s.SetInt(Key::Language, 1);
  s.SetString(Key::RiddleMoon, "6130");
  s.SetString(Key::RiddleSuji3, "573");
  s.SetString(Key::SeizaPos, "12045");
  s.Flush();
}

// The main scene from its file to the end of start-up (consent answer included).
void BM_TitleSceneStartUp(benchmark::State& state) {
  benchgame::RegisterGameTypesQuietly();
  eng::Resources res(OBS_CONTENT_DIR);
  eng::TestPlatform platform;
  platform.SetScreenSize(1080, 2400);
  auto store = eng::SaveStore::OpenInMemory();
  FillStore(*store);
  for (auto _ : state) {
    game::ResetProcessState();
    eng::World world(&res);
    world.platform = &platform;
    world.store = store.get();
    world.RequestScene("Scenes/title");
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);
    benchmark::DoNotOptimize(ApplicationController::riddleSuji3.data());
  }
}
BENCHMARK(BM_TitleSceneStartUp)->Unit(benchmark::kMicrosecond);

// What a player waits for at launch, less the loading screen's fixed 4 s: every
// content file read and checked, the loading scene, then the main scene up to the
// title shown ("DispTitle" handled). The 4 s pass as simulated frames.
void BM_LaunchToTitle(benchmark::State& state) {
  benchgame::RegisterGameTypesQuietly();
  eng::TestPlatform platform;
  platform.SetScreenSize(1080, 1920);
  eng::RecordingAudio audio;
  const char* env = std::getenv("OBS_BENCH_DIR");
  const fs::path dir = env && *env ? fs::path(env) / "launch" : fs::current_path() / "bench_launch";
  int frames = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    // A fresh content cache each time: nothing read before launch.
    eng::Resources check(OBS_CONTENT_DIR);
    if (!check.ValidateAll().empty()) {
      state.SkipWithError("content has errors");
      return;
    }
    game::Game g(OBS_CONTENT_DIR, dir, platform, audio);
    g.Boot();
    frames = 0;
    while (g.world().sceneName() != "Scenes/title" && frames < 600) {
      g.Step(1.f / 60.f);
      g.EndFrame();
      ++frames;
    }
    g.Step(1.f / 60.f);  // the main scene's start: load, InitUI, DispTitle
    g.EndFrame();
  }
  state.counters["frames"] = frames;
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_LaunchToTitle)->UseRealTime()->Unit(benchmark::kMillisecond);

// Reading the whole save into the state.
void BM_DataLoadProc(benchmark::State& state) {
  benchgame::RegisterGameTypesQuietly();
  eng::TestPlatform platform;
  auto store = eng::SaveStore::OpenInMemory();
  FillStore(*store);
  eng::World world;
  world.platform = &platform;
  world.store = store.get();
  eng::Object* o = world.CreateObject("ApplicationController");
  o->SetActive(false);
  auto* ac = o->AddComponent<ApplicationController>();
  for (auto _ : state) {
    ac->DataLoadProc();
    benchmark::DoNotOptimize(ApplicationController::itemTBL.data());
  }
}
BENCHMARK(BM_DataLoadProc)->Unit(benchmark::kMicrosecond);

// One event recorded during play: the flag string rebuilt, written and made durable.
// Every iteration stores a string that differs from the one before (only flag n set),
// so each one is a real write and a real commit, never a write of an unchanged value.
void BM_SaveEventInfoProcOnDisk(benchmark::State& state) {
  benchgame::RegisterGameTypesQuietly();
  const char* env = std::getenv("OBS_BENCH_DIR");
  const fs::path dir = env && *env ? fs::path(env) / "startup" : fs::current_path() / "bench_startup";
  fs::remove_all(dir);
  auto store = eng::SaveStore::Open(dir);
  if (!store->isPersistent()) {
    state.SkipWithError("save store fell back to memory");
    return;
  }
  eng::World world;
  world.store = store.get();
  eng::Object* o = world.CreateObject("ApplicationController");
  o->SetActive(false);
  auto* ac = o->AddComponent<ApplicationController>();
  int n = 0;
  for (auto _ : state) {
    n = (n + 1) % 100;
    ApplicationController::eventInfo.fill(false);
    ac->SaveEventInfoProc(n);
  }
  const std::string stored = store->GetString("EventInfo");
  if (stored.size() != 100 || stored[static_cast<std::size_t>(n)] != '1' || stored.find('1') != static_cast<std::size_t>(n))
    state.SkipWithError("the last write did not reach the store");
  world.DestroyScene();
  store.reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_SaveEventInfoProcOnDisk)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
