// The solver's throughput on the shipped game: states explored per second and what one
// state costs, split into putting it back (save store, title, continue), the taps and
// frames, and reading the views. The first states of a search: the 1F rooms, their
// views multiplied by the items held.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "game/solver/Solver.h"

namespace {

void BM_SolverStates(benchmark::State& state) {
  const auto shm = std::filesystem::path("/dev/shm");
  const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  game::solver::SolverOptions opt;
  opt.contentDir = OBS_CONTENT_DIR;
  opt.workDir = base / ("solver_bench-" + std::to_string(::getpid()));
  opt.locksFile = OBS_SOURCE_DIR "/tools/solver/locks.json";
  opt.maxStates = static_cast<std::size_t>(state.range(0));
  game::solver::SolverReport r;
  for (auto _ : state) r = game::solver::Solver(opt).Run();
  std::filesystem::remove_all(opt.workDir);
  const double n = static_cast<double>(r.states);
  state.counters["states_per_s"] = n / r.seconds;
  state.counters["ms_per_state"] = 1000 * r.seconds / n;
  state.counters["restore_ms"] = 1000 * r.restoreSeconds / n;
  state.counters["moves_ms"] = 1000 * r.moveSeconds / n;
  state.counters["scan_ms"] = 1000 * r.scanSeconds / n;
  state.counters["moves_per_state"] = static_cast<double>(r.moves) / n;
  state.counters["restores_per_state"] = static_cast<double>(r.restores) / n;
  state.counters["views_per_state"] = static_cast<double>(r.views) / n;
}
BENCHMARK(BM_SolverStates)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
