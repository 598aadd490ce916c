#pragma once

// Shared set-up of the game-core tests: a world with a hand-set platform and an
// in-memory store, and the shared recorder with stand-ins for the controllers above the core.

#include "support/log_capture.h"
#include "support/send_recorder.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Register.h"

namespace coretest {

/// The recorder of the world being tested (set by CoreWorld).
inline testsupport::SendRecorder*& CurrentRecorder() {
  static testsupport::SendRecorder* r = nullptr;
  return r;
}
/// Every message a stand-in received, as "<object name>:<message>", in order.
inline std::vector<std::string>& Received() { return CurrentRecorder()->entries(); }

/// Every type of the game, since the real scenes may use any of them.
inline void RegisterTypes() { game::RegisterGameTypes(eng::TypeRegistry::Global()); }

/// Collects log lines while alive.
using LogCapture = testsupport::LogCapture;

/// A fresh process: state reset, a world without content (or with the real content),
/// a 1080x1920 English device and an empty in-memory store.
struct CoreWorld {
  explicit CoreWorld(bool withContent = false) {
    RegisterTypes();
    game::ResetProcessState();
    if (withContent) resources = std::make_unique<eng::Resources>(OBS_CONTENT_DIR);
    platform.SetScreenSize(1080, 1920);
    platform.SetSystemLocale("en_US.UTF-8");
    world = std::make_unique<eng::World>(resources.get());
    world->platform = &platform;
    world->store = store.get();
    recorder = std::make_unique<testsupport::SendRecorder>(*world);
    CurrentRecorder() = recorder.get();
    // What start-up must have done before the interface is laid out.
    recorder->OnMessage("InitUI", [this] {
      recorder->entries().push_back("  itemTBL[0]=" + std::to_string(game::ApplicationController::itemTBL[0]) +
                                    " versionNo=" + std::to_string(game::ApplicationController::versionNo));
    });
  }
  ~CoreWorld() {
    world.reset();
    CurrentRecorder() = nullptr;
  }

  /// An object tagged like its name, optionally a stand-in of the recorder.
  eng::Object* Tagged(const std::string& name, bool record = true, eng::Object* parent = nullptr) {
    eng::Object* o = world->CreateObject(name, parent);
    o->SetTag(name);
    if (record) recorder->StandIn(o);
    return o;
  }
  /// A stand-in object that is not tagged, and its mark (a component to send from).
  eng::Component* StandIn(const std::string& name, eng::Object* parent = nullptr) {
    return recorder->StandIn(world->CreateObject(name, parent))->GetComponent<testsupport::StandInMark>();
  }

  /// The controller on a fresh object tagged "ApplicationController"; its Start runs
  /// at the next Step.
  game::ApplicationController* Controller(int setVersionNo = 1) {
    auto* ac = Tagged("ApplicationController", false)->AddComponent<game::ApplicationController>();
    ac->setVersionNo = setVersionNo;
    return ac;
  }

  /// A controller used only for its save operations: never started.
  game::ApplicationController* SaveOnly(int setVersionNo = 1) {
    eng::Object* o = world->CreateObject("SaveOnly");
    o->SetActive(false);  // inactive: never started, so only explicit calls run
    auto* ac = o->AddComponent<game::ApplicationController>();
    ac->setVersionNo = setVersionNo;
    return ac;
  }

  void Step(int frames = 1, float dt = 1.f / 60.f) {
    for (int i = 0; i < frames; ++i) {
      world->Step(dt);
      world->EndFrame();
    }
  }

  eng::TestPlatform platform;
  std::unique_ptr<eng::SaveStore> store = eng::SaveStore::OpenInMemory();
  std::unique_ptr<eng::Resources> resources;
  std::unique_ptr<eng::World> world;
  std::unique_ptr<testsupport::SendRecorder> recorder;
};

}  // namespace coretest
