// What a screenshot note costs the frame that takes it, at 1080 x 1920: the whole main
// scene stepped, drawn offscreen and finished, with and without the store reading the
// band back at the end of the frame (BM_CaptureFrameInterleaved: both timed in turn, so
// they see the same load). The PNG encoding and the file write run on the store's own
// worker; they are timed there (encode_ms, write_ms per note), outside the frame, and
// encodes_on_frame_thread counts any that ran on the frame thread (it must stay 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ScreenReader.h"
#include "engine/World.h"
#include "bench/bench_game.h"
#include "engine/frontend/Renderer.h"
#include "game/notes/ScreenShotController.h"
#include "game/notes/ScreenShotFiles.h"

namespace fs = std::filesystem;

namespace {

class RendererReader final : public eng::ScreenReader {
 public:
  explicit RendererReader(const eng::Renderer& r) : renderer_(r) {}
  std::optional<eng::Picture> Read(int x, int y, int w, int h) override { return renderer_.ReadPixels(x, y, w, h); }

 private:
  const eng::Renderer& renderer_;
};

// Where the notes are written: $OBS_BENCH_DIR, else a folder under the current one (a
// real disk, as on a phone, rather than a tmpfs).
fs::path NotesFolder() {
  const char* env = std::getenv("OBS_BENCH_DIR");
  fs::path base = env && *env ? fs::path(env) : fs::current_path() / "capture_bench_data";
  fs::path dir = base / ("notes_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

void BM_CaptureFrameInterleaved(benchmark::State& state) {
  constexpr int kW = 1080, kH = 1920;
  constexpr float kDt = 1.f / 60.f;
  const fs::path folder = NotesFolder();
  benchgame::MainScene scene(kW, kH);
  eng::Resources& res = scene.res;
  eng::World& world = scene.world;
  scene.platform.SetPersistentDataFolder(folder.string());
  scene.store->SetString("ThumbnailInfo", "0000");
  auto renderer = eng::Renderer::CreateOffscreen(kW, kH);
  if (!renderer) return state.SkipWithError("no offscreen GL");
  RendererReader reader(*renderer);
  world.screenReader = &reader;
  scene.Start();
  eng::Object* sscObj = world.bus().FindByTag("ScreenShotController");
  auto* ssc = sscObj ? sscObj->GetComponent<game::ScreenShotController>() : nullptr;
  if (!ssc) return state.SkipWithError("no ScreenShotController");

  auto frame = [&] {
    world.Step(kDt);
    renderer->Render(world, &res);
    world.EndFrame();  // the capture's end-of-frame wait reads the band here
    renderer->Finish();
  };
  for (int i = 0; i < 5; ++i) frame();  // textures and meshes on the GPU, as in play

  using Clock = std::chrono::steady_clock;
  std::vector<double> plain, capture;
  int notes = 0;
  auto timed = [&](auto&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  };
  for (auto _ : state) {
    bool got = false;
    auto captureFrame = [&] {
      ssc->CaptureScreenShot(notes % 4, [&](const eng::PicturePtr& p) { got = p && !p->empty(); });
      frame();
    };
    // Each goes first every other time, so neither gains from its place in the pair.
    if (notes % 2 == 0) {
      plain.push_back(timed(frame));
      capture.push_back(timed(captureFrame));
    } else {
      capture.push_back(timed(captureFrame));
      plain.push_back(timed(frame));
    }
    if (!got) return state.SkipWithError("the capture read nothing");
    ++notes;
    state.PauseTiming();
    ssc->WaitForFiles();  // the worker's encoding stays out of the next frames
    state.ResumeTiming();
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  const double p = median(plain), c = median(capture);
  state.counters["frame_ms"] = p;
  state.counters["capture_frame_ms"] = c;
  state.counters["ratio"] = p > 0 ? c / p : 0;
  const game::ScreenShotFiles* files = ssc->files();
  const game::ScreenShotFiles::Stats s = files ? files->stats() : game::ScreenShotFiles::Stats{};
  state.counters["notes"] = s.encodes;
  state.counters["encode_ms"] = s.encodes ? s.encodeSeconds * 1000 / s.encodes : 0;
  state.counters["write_ms"] = s.encodes ? s.writeSeconds * 1000 / s.encodes : 0;
  state.counters["encodes_on_frame_thread"] = s.encodesOnFrameThread;
  if (s.encodesOnFrameThread != 0) state.SkipWithError("a PNG was encoded on the frame thread");
  ssc->WaitForFiles();
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::remove(folder.parent_path(), ec);  // only when no other run still uses it
}
BENCHMARK(BM_CaptureFrameInterleaved)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
