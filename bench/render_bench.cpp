// One frame of a room like the game's at 1080 x 1920, drawn offscreen (EGL surfaceless,
// llvmpipe on machines without a GPU): 60 pieces, 40 interface pictures and 10 texts.
// Split into reading the world into draw lists (CPU only) and the GL submission, which
// ends with glFinish so that the driver's work is inside the measured time.
//
//   render_bench --shot=DIR   also writes DIR/room_540x960.png and DIR/room_letterbox.png
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "count_allocations.h"
#include "engine/Log.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/frontend/Capture.h"
#include "engine/frontend/Renderer.h"

namespace {

using eng::Color;
using eng::Vec3;

eng::MeshRenderer* Piece(eng::World& w, eng::MeshRenderer::Shape shape, Vec3 pos, Vec3 size, Color c,
                         Vec3 euler = {0, 0, 0}) {
  eng::Object* o = w.CreateObject("Piece");
  o->SetLocalPosition(pos);
  o->SetLocalEulerAngles(euler);
  auto* mr = o->AddComponent<eng::MeshRenderer>();
  mr->m_Shape = shape;
  mr->m_Size = size;
  mr->material().color = c;
  return mr;
}

eng::Object* UiRect(eng::World& w, eng::Object* parent, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
  eng::Object* o = w.CreateObject("Ui", parent);
  o->rect().anchorMin = anchor;
  o->rect().anchorMax = anchor;
  o->SetLocalPosition({pos.x, pos.y, 0});
  o->rect().sizeDelta = size;
  return o;
}

eng::PicturePtr Icon(int seed) {
  auto p = std::make_shared<eng::Picture>();
  p->width = p->height = 96;
  p->channels = 4;
  p->pixels.resize(96 * 96 * 4);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const float dx = static_cast<float>(x) - 47.5f, dy = static_cast<float>(y) - 47.5f;
      const bool inside = dx * dx + dy * dy < 40.f * 40.f;
      std::uint8_t* px = &p->pixels[static_cast<std::size_t>((y * 96 + x) * 4)];
      px[0] = static_cast<std::uint8_t>(80 + seed * 20);
      px[1] = static_cast<std::uint8_t>(200 - seed * 15);
      px[2] = static_cast<std::uint8_t>(120 + (x + y) / 2);
      px[3] = inside ? 255 : 0;
    }
  return p;
}

// The reference room: 60 pieces, 2 cameras (letterbox background + main), 3 lights,
// a canvas of 40 pictures and 10 texts.
void BuildRoom(eng::World& w, int times = 1) {
  using Shape = eng::MeshRenderer::Shape;
  // Background camera for the letterbox bars, then the room camera.
  {
    auto* bg = w.CreateObject("BackCamera")->AddComponent<eng::Camera>();
    bg->m_CullingMask = 0;
    bg->m_Depth = -99;
    bg->m_BackgroundColor = {0.05f, 0.05f, 0.07f, 1};
    eng::Object* o = w.CreateObject("MainCamera");
    o->SetLocalPosition({0, 1.7f, -4.6f});
    o->SetLocalEulerAngles({12, 0, 0});
    auto* cam = o->AddComponent<eng::Camera>();
    cam->m_FieldOfView = 60;
    cam->m_BackgroundColor = {0.2f, 0.22f, 0.26f, 1};
  }
  w.CreateObject("Ambient")->AddComponent<eng::Light>()->m_Type = eng::Light::Kind::Ambient;
  w.FindPath("Ambient")->GetComponent<eng::Light>()->m_Intensity = 0.35f;
  {
    eng::Object* o = w.CreateObject("Sun");
    o->SetLocalEulerAngles({50, 30, 0});
    auto* l = o->AddComponent<eng::Light>();
    l->m_Intensity = 0.6f;
    eng::Object* p = w.CreateObject("Lamp");
    p->SetLocalPosition({1.5f, 2.4f, 1});
    auto* pl = p->AddComponent<eng::Light>();
    pl->m_Type = eng::Light::Kind::Point;
    pl->m_Color = {1, 0.85f, 0.6f, 1};
    pl->m_Range = 5;
  }
  // Shell of the room: 5 pieces.
  Piece(w, Shape::Plane, {0, 0, 1}, {8, 1, 8}, {0.55f, 0.45f, 0.35f, 1});
  Piece(w, Shape::Box, {0, 1.5f, 4}, {8, 3, 0.2f}, {0.8f, 0.78f, 0.72f, 1});
  Piece(w, Shape::Box, {-3.5f, 1.5f, 1}, {0.2f, 3, 6}, {0.75f, 0.74f, 0.7f, 1});
  Piece(w, Shape::Box, {3.5f, 1.5f, 1}, {0.2f, 3, 6}, {0.75f, 0.74f, 0.7f, 1});
  Piece(w, Shape::Box, {0, 3, 1}, {8, 0.2f, 6}, {0.9f, 0.9f, 0.9f, 1});
  // Furniture and things: 55 pieces on shelves of a grid.
  const Shape shapes[] = {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Cone, Shape::Box};
  const Color palette[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.2f, 0.3f, 0.8f, 1},
                           {0.9f, 0.8f, 0.2f, 1}, {0.6f, 0.3f, 0.7f, 1}, {0.3f, 0.7f, 0.8f, 1}};
  for (int i = 0; i < 55 * times; ++i) {
    const int col = i % 11, row = (i / 11) % 5;
    const Vec3 pos{-2.75f + 0.55f * static_cast<float>(col), 0.3f + 0.5f * static_cast<float>(row),
                   3.4f - 0.25f * static_cast<float>(row % 2)};
    Color c = palette[i % 6];
    if (i % 7 == 3) c.a = 0.5f;
    auto* mr = Piece(w, shapes[i % 5], pos, {0.35f, 0.35f, 0.35f}, c, {0, 20.f * static_cast<float>(i), 0});
    if (i % 9 == 4) {
      mr->material().emissionColor = {0.6f, 0.5f, 0.1f, 1};
      mr->material().EnableKeyword("_EMISSION");
    }
  }

  // Interface: 40 pictures and 10 texts (each set `times` over, as panels of one canvas).
  eng::Object* root = w.CreateObject("CanvasUI");
  auto* rootCanvas = root->AddComponent<eng::Canvas>();
  rootCanvas->m_ReferenceResolution = {1080, 1920};
  for (int copy = 0; copy < times; ++copy) {
  eng::Object* canvas = w.CreateObject("Panel", root);
  canvas->rect().anchorMin = {0, 0};
  canvas->rect().anchorMax = {1, 1};
  canvas->rect().sizeDelta = {0, 0};
  auto image = [&](eng::Object* o, Color c) { o->AddComponent<eng::Image>()->m_Color = c; };
  image(UiRect(w, canvas, {0.5f, 1}, {0, -70}, {1080, 140}), {0, 0, 0, 0.45f});  // top bar
  image(UiRect(w, canvas, {0.5f, 0}, {0, 110}, {1080, 220}), {0, 0, 0, 0.55f});  // item bar
  for (int i = 0; i < 8; ++i) {                                                  // 8 slot frames + 8 icons
    const float x = -455.f + 130.f * static_cast<float>(i);
    image(UiRect(w, canvas, {0.5f, 0}, {x, 110}, {116, 116}), {1, 1, 1, 0.9f});
    auto* raw = UiRect(w, canvas, {0.5f, 0}, {x, 110}, {96, 96})->AddComponent<eng::RawImage>();
    raw->texture = Icon(i);
  }
  for (int i = 0; i < 4; ++i)  // arrows and menu buttons
    image(UiRect(w, canvas, {i < 2 ? 0.f : 1.f, 0.5f}, {i < 2 ? 70.f : -70.f, i % 2 ? -120.f : 120.f}, {90, 160}),
          {1, 1, 1, 0.6f});
  for (int i = 0; i < 10; ++i)  // page dots
    image(UiRect(w, canvas, {0.5f, 0}, {-135.f + 30.f * static_cast<float>(i), 245}, {16, 16}),
          i == 3 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.4f});
  for (int i = 0; i < 8; ++i)  // hint marks over the room
    image(UiRect(w, canvas, {0.5f, 0.5f}, {-300.f + 85.f * static_cast<float>(i), 380}, {48, 48}),
          {1, 0.9f, 0.3f, 0.7f});
  const char* texts[] = {"Observatory", "Room 3", "Items 5/16", "Hint", "Menu",
                         "Look closer", "12:45",  "Save",       "Back", "Next"};
  for (int i = 0; i < 10; ++i) {
    eng::Object* o = UiRect(
        w, canvas, {0.5f, 1},
        {i == 0 ? 0.f : -380.f + 190.f * static_cast<float>((i - 1) % 5), i == 0 ? -70.f : (i < 6 ? -190.f : -250.f)},
        {i == 0 ? 800.f : 180.f, i == 0 ? 100.f : 56.f});
    auto* t = o->AddComponent<eng::Text>();
    t->m_Text = texts[i];
    t->m_FontSize = i == 0 ? 64 : 34;
    t->m_Color = {1, 1, 1, 1};
  }
  }
}

struct Fixture {
  eng::World world;
  std::unique_ptr<eng::Renderer> renderer;
  Fixture(int w, int h, int times = 1) : renderer(eng::Renderer::CreateOffscreen(w, h)) { BuildRoom(world, times); }
};

void Counters(benchmark::State& state, const eng::Renderer& r) {
  state.counters["pieces"] = r.stats().pieces;
  state.counters["ui"] = r.stats().uiElements;
  state.counters["texts"] = r.stats().texts;
  state.counters["draws"] = r.stats().drawCalls;
}

void BM_Traversal(benchmark::State& state) {
  Fixture f(1080, 1920);
  if (!f.renderer) return state.SkipWithError("no offscreen GL");
  f.renderer->Render(f.world, nullptr);  // text bitmaps and textures warm, as in play
  for (auto _ : state) f.renderer->BuildDrawLists(f.world, nullptr);
  f.renderer->Submit();
  Counters(state, *f.renderer);
}
BENCHMARK(BM_Traversal)->Unit(benchmark::kMicrosecond);

// A steady frame as the game runs it: the world stepped, then drawn and finished.
// After warm-up frames it must allocate nothing (allocs_per_frame); with 10 times the
// objects (argument 10) the reading of the world should cost about 10 times as much:
// interleaved in one run, the 1x and 10x worlds are read in turn and `ratio` is the
// median of 10x over 1x, robust to other work on the machine.
void BM_SteadyFrameAllocations(benchmark::State& state) {
  Fixture f(1080, 1920);
  if (!f.renderer) return state.SkipWithError("no offscreen GL");
  for (int i = 0; i < 5; ++i) {
    f.world.Step(1.f / 60.f);
    f.renderer->Render(f.world, nullptr);
    f.world.EndFrame();
  }
  f.renderer->Finish();
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = benchalloc::Count();
    f.world.Step(1.f / 60.f);
    f.renderer->Render(f.world, nullptr);
    f.world.EndFrame();
    allocs += benchalloc::Count() - before;
    f.renderer->Finish();
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
  Counters(state, *f.renderer);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMillisecond);

void BM_TraversalAt10x(benchmark::State& state) {
  Fixture one(1080, 1920, 1);
  Fixture ten(1080, 1920, 10);
  if (!one.renderer || !ten.renderer) return state.SkipWithError("no offscreen GL");
  one.renderer->Render(one.world, nullptr);
  ten.renderer->Render(ten.world, nullptr);
  std::vector<double> oneUs, tenUs, ratios;
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = benchalloc::Count();
    const auto t0 = std::chrono::steady_clock::now();
    one.renderer->BuildDrawLists(one.world, nullptr);
    const auto t1 = std::chrono::steady_clock::now();
    ten.renderer->BuildDrawLists(ten.world, nullptr);
    const auto t2 = std::chrono::steady_clock::now();
    allocs += benchalloc::Count() - before;
    const double a = std::chrono::duration<double, std::micro>(t1 - t0).count();
    const double b = std::chrono::duration<double, std::micro>(t2 - t1).count();
    oneUs.push_back(a);
    tenUs.push_back(b);
    ratios.push_back(b / a);
  }
  auto median = [](std::vector<double> x) {
    std::nth_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(x.size() / 2), x.end());
    return x.empty() ? 0.0 : x[x.size() / 2];
  };
  state.counters["us_1x"] = median(oneUs);
  state.counters["us_10x"] = median(tenUs);
  state.counters["ratio"] = median(ratios);
  state.counters["allocs_per_pair"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
  Counters(state, *ten.renderer);
}
BENCHMARK(BM_TraversalAt10x)->Unit(benchmark::kMicrosecond);

void BM_Submit(benchmark::State& state) {
  Fixture f(1080, 1920);
  if (!f.renderer) return state.SkipWithError("no offscreen GL");
  f.renderer->Render(f.world, nullptr);
  f.renderer->Finish();
  f.renderer->BuildDrawLists(f.world, nullptr);
  for (auto _ : state) {
    f.renderer->Submit();
    f.renderer->Finish();
  }
  Counters(state, *f.renderer);
}
BENCHMARK(BM_Submit)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
  // Cold: a new renderer (context, shaders, meshes) and every text and picture uploaded.
  for (auto _ : state) {
    Fixture f(1080, 1920);
    if (!f.renderer) return state.SkipWithError("no offscreen GL");
    f.renderer->Render(f.world, nullptr);
    f.renderer->Finish();
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadBackFullFrame(benchmark::State& state) {
  Fixture f(1080, 1920);
  if (!f.renderer) return state.SkipWithError("no offscreen GL");
  f.renderer->Render(f.world, nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(f.renderer->ReadPixels());
}
BENCHMARK(BM_ReadBackFullFrame)->Unit(benchmark::kMillisecond);

bool WriteShots(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  bool ok = true;
  {
    Fixture f(540, 960);
    if (!f.renderer) return false;
    f.renderer->Render(f.world, nullptr);
    ok &= eng::capture::SavePng(*f.renderer, dir / "room_540x960.png");
  }
  {
    // A taller phone: the main camera keeps 9:16 and the background camera fills the bars.
    Fixture f(540, 1200);
    if (!f.renderer) return false;
    auto* cam = f.world.FindPath("MainCamera")->GetComponent<eng::Camera>();
    const float h = (540.f * 16.f / 9.f) / 1200.f;
    cam->m_Viewport = {0, (1 - h) / 2, 1, h};
    f.renderer->Render(f.world, nullptr);
    ok &= eng::capture::SavePng(*f.renderer, dir / "room_letterbox.png");
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--shot=", 7) == 0) {
      if (!WriteShots(argv[i] + 7)) return 1;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  eng::log::SetQuiet(true);
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
