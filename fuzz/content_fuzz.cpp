// Content loading from any JSON text: the text becomes a screen template in a small
// content folder, which is checked as at start-up and then built and woken in a world
// with every game component type, as a screen is during play.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/ContentRules.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Register.h"

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
  static const fs::path dir = [] {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    fs::path d = base / ("obs_content_fuzz_" + std::to_string(getpid()));
    fs::create_directories(d / "Screen");
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    eng::log::SetQuiet(true);
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    return true;
  }();
  (void)once;
  const fs::path dir = Folder();
  std::ofstream(dir / "Screen/Fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  game::ResetProcessState();
  eng::Resources res(dir);
  res.SetRequirements(game::GameContentRequirements());
  (void)res.ValidateAll();

  eng::TestPlatform platform;
  platform.SetScreenSize(1080, 1920);
  auto store = eng::SaveStore::OpenInMemory();
  eng::World world(&res);
  world.platform = &platform;
  world.store = store.get();
  if (world.Instantiate("Screen/Fuzz", nullptr)) {
    for (int i = 0; i < 3; ++i) {
      world.Step(1.f / 60);
      world.EndFrame();
    }
  }
  return 0;
}
