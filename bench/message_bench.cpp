// A named send against a direct virtual call to the same handler, and the allocations
// a send makes (none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "count_allocations.h"
#include "engine/World.h"

namespace {

class Target : public eng::Component {
  ENG_COMPONENT(Target, eng::Component)
 public:
  // Out of line in both cases, so that the two benchmarks compare the dispatch alone.
  [[gnu::noinline]] virtual void OnScreenButton(int n) { sum += n; }
  [[gnu::noinline]] virtual void OnOtherButton(int n) { sum -= n; }
  long long sum = 0;
};

}  // namespace

const eng::TypeInfo& Target::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Target>("Target", {ENG_MSG(Target, OnScreenButton), ENG_MSG(Target, OnOtherButton)});
  return t;
}

namespace {

void BM_SendByName(benchmark::State& state) {
  eng::World world;
  auto* o = world.CreateObject("PanelWall");
  o->SetTag("PanelWall");
  auto* t = o->AddComponent<Target>();
  const long long before = benchalloc::Count();
  for (auto _ : state) {
    world.bus().Send(o, "OnScreenButton", 1);
  }
  state.counters["allocs_per_send"] =
      static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations());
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

// The ratio that matters, robust on a busy machine: each iteration times a batch of
// named sends and then a batch of direct virtual calls to the same handler, so both
// see the same load; the counters are the medians over all iterations.
void BM_SendVsVirtualInterleaved(benchmark::State& state) {
  eng::World world;
  auto* o = world.CreateObject("PanelWall");
  o->SetTag("PanelWall");
  auto* t = o->AddComponent<Target>();
  constexpr int kBatch = 2000;
  std::vector<double> sendNs, virtualNs, ratios, mixedRatios;
  long long sendAllocs = 0;
  for (auto _ : state) {
    const long long before = benchalloc::Count();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) world.bus().Send(o, "OnScreenButton", 1);
    const auto t1 = std::chrono::steady_clock::now();
    sendAllocs += benchalloc::Count() - before;
    for (int i = 0; i < kBatch; ++i) {
      Target* p = t;
      benchmark::DoNotOptimize(p);
      p->OnScreenButton(1);
      benchmark::ClobberMemory();
    }
    const auto t2 = std::chrono::steady_clock::now();
    // Two names in turn: every look-up misses the table's memory of the last name.
    for (int i = 0; i < kBatch; i += 2) {
      world.bus().Send(o, "OnScreenButton", 1);
      world.bus().Send(o, "OnOtherButton", 1);
    }
    const auto t3 = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double, std::nano>(t1 - t0).count() / kBatch;
    const double v = std::chrono::duration<double, std::nano>(t2 - t1).count() / kBatch;
    const double m = std::chrono::duration<double, std::nano>(t3 - t2).count() / kBatch;
    sendNs.push_back(s);
    virtualNs.push_back(v);
    ratios.push_back(s / v);
    mixedRatios.push_back(m / v);
  }
  auto median = [](std::vector<double> x) {
    if (x.empty()) return 0.0;
    std::nth_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(x.size() / 2), x.end());
    return x[x.size() / 2];
  };
  state.counters["send_ns"] = median(sendNs);
  state.counters["virtual_ns"] = median(virtualNs);
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_two_names"] = median(mixedRatios);
  state.counters["allocs_per_send"] =
      static_cast<double>(sendAllocs) / static_cast<double>(state.iterations() * kBatch);
  benchmark::DoNotOptimize(t->sum);
}
BENCHMARK(BM_SendVsVirtualInterleaved);

}  // namespace

BENCHMARK_MAIN();
