// The building's cost where a player waits for it: reading every model at start, and a
// frame of the room at 1080 x 1920 from its most crowded views (the whole main scene:
// room, lamps, interface), drawn offscreen and finished (glFinish) inside the time.
// Compare the frame with render_bench's reference frame (BM_Submit).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Model.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "bench/bench_game.h"
#include "engine/frontend/Renderer.h"
#include "game/Game.h"
#include "game/core/Register.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ModelPaths(std::uintmax_t* bytes) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(OBS_CONTENT_DIR)) {
    if (!e.is_regular_file() || e.path().extension() != ".glb") continue;
    if (bytes) *bytes += e.file_size();
    out.push_back(fs::relative(e.path(), OBS_CONTENT_DIR).replace_extension("").generic_string());
  }
  return out;
}

// Every .glb read, checked and decoded (meshes, pictures) by a fresh resource cache.
void BM_LoadAllModels(benchmark::State& state) {
  std::uintmax_t bytes = 0;
  const auto paths = ModelPaths(&bytes);
  for (auto _ : state) {
    eng::Resources res(OBS_CONTENT_DIR);
    for (const auto& p : paths)
      if (!res.GetModel(p)) return state.SkipWithError(("cannot load " + p).c_str());
  }
  state.counters["models"] = static_cast<double>(paths.size());
  state.counters["MB_on_disk"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LoadAllModels)->Unit(benchmark::kMillisecond);

struct View {
  const char* name;
  eng::Vec3 position, euler;
};
// The views with the most on screen: the study from the elevator, the study's east wall,
// the planetarium and the platform with the train.
const View kViews[] = {{"study", {0, 1.6f, -2.9f}, {8, 0, 0}},
                       {"study_east", {-2.4f, 1.6f, -0.4f}, {8, 90, 0}},
                       {"planetarium", {0, 6.3f, 3.0f}, {-18, 180, 0}},
                       {"platform", {5.2f, -2.8f, -7.0f}, {4, 25, 0}}};

void BM_RoomFrame(benchmark::State& state) {
  const View& v = kViews[state.range(0)];
  benchgame::MainScene scene(1080, 1920);
  eng::Resources& res = scene.res;
  eng::World& world = scene.world;
  scene.Start();
  eng::Object* cam = world.bus().FindByTag("MainCamera");
  if (!cam) return state.SkipWithError("no main camera");
  cam->SetLocalPosition(v.position);
  cam->SetLocalEulerAngles(v.euler);
  auto renderer = eng::Renderer::CreateOffscreen(1080, 1920);
  if (!renderer) return state.SkipWithError("no offscreen GL");
  renderer->Render(world, &res);  // meshes, pictures and texts on the GPU, as in play
  renderer->Finish();
  for (auto _ : state) {
    renderer->Render(world, &res);
    renderer->Finish();
  }
  state.SetLabel(v.name);
  state.counters["pieces"] = renderer->stats().pieces;
  state.counters["draws"] = renderer->stats().drawCalls;
}
BENCHMARK(BM_RoomFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
