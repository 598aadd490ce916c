// A named send against a direct virtual call to the same handler.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/World.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Counts every allocation, so the benchmark can show that a send makes none.
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Target : public eng::Component {
  ENG_COMPONENT(Target, eng::Component)
 public:
  // Out of line in both cases, so that the two benchmarks compare the dispatch alone.
  [[gnu::noinline]] virtual void OnScreenButton(int n) { sum += n; }
  long long sum = 0;
};

}  // namespace

const eng::TypeInfo& Target::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Target>("Target", {ENG_MSG(Target, OnScreenButton)});
  return t;
}

namespace {

void BM_SendByName(benchmark::State& state) {
  eng::World world;
  auto* o = world.CreateObject("PanelWall");
  o->SetTag("PanelWall");
  auto* t = o->AddComponent<Target>();
  const long long before = g_allocations.load();
  for (auto _ : state) {
    world.bus().Send(o, "OnScreenButton", 1);
  }
  state.counters["allocs_per_send"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(t->sum);
}
BENCHMARK(BM_SendByName);

void BM_FindByTagAndSend(benchmark::State& state) {
  eng::World world;
  auto* o = world.CreateObject("PanelWall");
  o->SetTag("PanelWall");
  auto* t = o->AddComponent<Target>();
  for (auto _ : state) {
    world.bus().Send(world.bus().FindByTag("PanelWall"), "OnScreenButton", 1);
  }
  benchmark::DoNotOptimize(t->sum);
}
BENCHMARK(BM_FindByTagAndSend);

void BM_VirtualCall(benchmark::State& state) {
  eng::World world;
  auto* o = world.CreateObject("PanelWall");
  Target* t = o->AddComponent<Target>();
  for (auto _ : state) {
    // Hiding the pointer each time keeps the call a real virtual dispatch.
    benchmark::DoNotOptimize(t);
    t->OnScreenButton(1);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(t->sum);
}
BENCHMARK(BM_VirtualCall);

}  // namespace

BENCHMARK_MAIN();
