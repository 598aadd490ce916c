// Cost of one frame of tweens: many endless moves on separate objects, and the
// same number spread over sequences, so that the frame budget of a busy room is known.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {

void BM_StepTweens(benchmark::State& state) {
  eng::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    eng::Object* o = world.CreateObject("o");
    eng::tween::LocalMove(o, {1, 2, 3}, 1).SetLoops(-1, eng::LoopType::Yoyo);
  }
  for (auto _ : state) world.tweens().Step(1.f / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepTweens)->Arg(64)->Arg(1024);

void BM_StepSequences(benchmark::State& state) {
  eng::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n / 4; ++i) {
    eng::Object* o = world.CreateObject("o");
    auto seq = eng::tween::Sequence(world);
    seq.Append(eng::tween::LocalMove(o, {1, 0, 0}, 0.5f))
        .Join(eng::tween::Scale(o, 2, 0.5f))
        .Append(eng::tween::LocalRotate(o, {0, 90, 0}, 0.5f))
        .Append(eng::tween::PunchScale(o, {0.2f, 0.2f, 0.2f}, 0.5f))
        .SetLoops(-1);
  }
  for (auto _ : state) world.tweens().Step(1.f / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepSequences)->Arg(64)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
