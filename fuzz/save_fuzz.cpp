// Save loading from any stored contents. An input that starts like a SQLite file is
// the save file itself: the store opens it (checking, mending or setting it aside)
// and the game loads from it. Any other input is a list of stored values, one per
// line as "key<TAB>int|float|string<TAB>value", loaded by the game the same way.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Register.h"

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("obs_save_fuzz_" + std::to_string(getpid()));
  }();
  return dir;
}

std::unique_ptr<eng::SaveStore> StoreFromValues(const std::string& text) {
  auto store = eng::SaveStore::OpenInMemory();
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto a = line.find('\t');
    const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) continue;
    const std::string key = line.substr(0, a), type = line.substr(a + 1, b - a - 1), value = line.substr(b + 1);
    if (type == "int") {
      store->SetInt(key, static_cast<int>(std::strtoll(value.c_str(), nullptr, 10)));
    } else if (type == "float") {
      store->SetFloat(key, std::strtof(value.c_str(), nullptr));
    } else {
      store->SetString(key, value);
    }
  }
  store->Flush();
  return store;
}

// The game's load at start-up, then the reset of the room's gimmicks and a save of
// every table, as the first moments of play do.
void LoadAsTheGameDoes(eng::SaveStore& store) {
  game::ResetProcessState();
  eng::TestPlatform platform;
  platform.SetSystemLocale("en_US.UTF-8");
  eng::World world(nullptr);
  world.platform = &platform;
  world.store = &store;
  eng::Object* o = world.CreateObject("ApplicationController");
  auto* ac = o->AddComponent<game::ApplicationController>();
  ac->DataLoadProc();
  ac->NoSaveGameDataInit();
  ac->SaveItemInfoProc();
  for (int i = 0; i < 12; ++i) ac->SaveItemTBLProc(i);
  ac->SaveSeizaPos();
  ac->SaveEventInfoProc(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    eng::log::SetQuiet(true);
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    return true;
  }();
  (void)once;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.rfind(std::string("SQLite format 3\0", 16), 0) == 0) {
    const fs::path dir = Folder();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    std::ofstream(dir / "save.db", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    auto store = eng::SaveStore::Open(dir);
    if (!store->isPersistent()) {
      // A file the store cannot use and does not call damaged (a newer format, say)
      // is left exactly as it was, and the player is told.
      std::ifstream in(dir / "save.db", std::ios::binary);
      const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (now != bytes || !store->troubled()) __builtin_trap();
    }
    LoadAsTheGameDoes(*store);
    return 0;
  }
  auto store = StoreFromValues(bytes);
  LoadAsTheGameDoes(*store);
  return 0;
}
