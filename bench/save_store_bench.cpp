// How much a durable save costs next to the cheapest durable write there is:
// one small write plus fsync of a plain file in the same folder.
//
// Runs in $OBS_BENCH_DIR when set, else in a fresh folder under the current
// directory (the build dir when run from there). Not /tmp by default: a tmpfs
// /tmp makes fsync free and the comparison meaningless.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/SaveStore.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchFolder(const std::string& name) {
  const char* env = std::getenv("OBS_BENCH_DIR");
  fs::path dir = env && *env ? fs::path(env) / name : fs::current_path() / ("bench_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void RemoveBenchFolder(const fs::path& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void BM_SaveStoreSetFlush(benchmark::State& state) {
  const fs::path dir = BenchFolder("save_store");
  auto store = eng::SaveStore::Open(dir);
  if (!store->isPersistent()) {
    state.SkipWithError("save store fell back to memory");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    store->SetInt("progress", ++i);
    store->Flush();
  }
  store.reset();
  RemoveBenchFolder(dir);
}
BENCHMARK(BM_SaveStoreSetFlush)->UseRealTime();

// The buffered part alone: what a Set costs between flushes.
void BM_SaveStoreSetOnly(benchmark::State& state) {
  const fs::path dir = BenchFolder("save_store_set");
  auto store = eng::SaveStore::Open(dir);
  int i = 0;
  for (auto _ : state) store->SetInt("progress", ++i);
  store->Flush();
  store.reset();
  RemoveBenchFolder(dir);
}
BENCHMARK(BM_SaveStoreSetOnly);

void BM_WriteFsync(benchmark::State& state) {
  const fs::path dir = BenchFolder("fsync");
  const int fd = open((dir / "plain.bin").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot create the file");
    return;
  }
  char buf[16] = {};
  int i = 0;
  for (auto _ : state) {
    buf[0] = static_cast<char>(++i);
    if (pwrite(fd, buf, sizeof buf, 0) != static_cast<ssize_t>(sizeof buf) || fsync(fd) != 0) {
      state.SkipWithError("write or fsync failed");
      break;
    }
  }
  close(fd);
  RemoveBenchFolder(dir);
}
BENCHMARK(BM_WriteFsync)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  eng::log::SetQuiet(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
