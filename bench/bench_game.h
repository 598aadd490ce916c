#pragma once

// What the game's benchmarks share: the game's types registered once with the log kept
// quiet, and a world that runs the real main scene on a hand-set screen and an
// in-memory store. Needs OBS_CONTENT_DIR.

#include <memory>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/Register.h"

namespace benchgame {

inline void RegisterGameTypesQuietly() {
  static const bool once = [] {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    eng::log::SetQuiet(true);
    return true;
  }();
  (void)once;
}

/// A fresh process state and the main scene's world on a w x h screen; Start loads it.
struct MainScene {
  MainScene(int w, int h) {
    RegisterGameTypesQuietly();
    game::ResetProcessState();
    platform.SetScreenSize(w, h);
    world.platform = &platform;
    world.store = store.get();
  }
  /// Requests "Scenes/title" and steps until every object has started.
  void Start(int frames = 3) {
    world.RequestScene("Scenes/title");
    for (int i = 0; i < frames; ++i) world.Step(1.f / 60.f);
  }

  eng::Resources res{OBS_CONTENT_DIR};
  eng::TestPlatform platform;
  std::unique_ptr<eng::SaveStore> store = eng::SaveStore::OpenInMemory();
  eng::World world{&res};
};

}  // namespace benchgame
