#pragma once

// Shared set-up of the interface-shell tests: a world with a hand-set platform, an
// in-memory store, optional content (the real folder or a small one written to a
// temp dir), stand-in controllers that record what they are sent, and a helper to
// run frames.

#include "support/log_capture.h"
#include "support/send_recorder.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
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
#include "game/items/ZoomItemInfo.h"
#include "support/temp_dir.h"

namespace uitest {

/// The recorder of the world being tested (set by UiWorld).
inline testsupport::SendRecorder*& CurrentRecorder() {
  static testsupport::SendRecorder* r = nullptr;
  return r;
}
/// Every message a stand-in received, as "<object name>:<message>[ arg]", in order.
inline std::vector<std::string>& Received() { return CurrentRecorder()->entries(); }

inline int CountReceived(std::string_view entry) {
  int n = 0;
  for (const auto& e : Received()) n += e == entry ? 1 : 0;
  return n;
}

inline bool WasReceived(std::string_view entry) { return CountReceived(entry) > 0; }

/// Index of the first entry equal to `entry`, or -1.
inline int IndexOf(std::string_view entry) {
  for (std::size_t i = 0; i < Received().size(); ++i)
    if (Received()[i] == entry) return static_cast<int>(i);
  return -1;
}

inline void RegisterTypes() {
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  eng::TypeRegistry::Global().Add(testsupport::StandInMark::StaticType());
}

/// Collects log lines while alive.
using LogLines = testsupport::LogCapture;

/// A content folder of its own in the temp dir, removed when the fixture goes.
class TempContent {
 public:
  TempContent() {
    root_ = testsupport::MakeTempDir("obs_ui_test_");
  }
  ~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  /// Writes `<root>/<path>.json`.
  void Write(const std::string& path, const std::string& json) const {
    auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

/// A fresh process: state reset, a 1080x1920 English device, an empty in-memory
/// store and a world on `contentRoot` (none when empty).
struct UiWorld {
  explicit UiWorld(const std::filesystem::path& contentRoot = {}) {
    RegisterTypes();
    game::ResetProcessState();
    if (!contentRoot.empty()) resources = std::make_unique<eng::Resources>(contentRoot);
    platform.SetScreenSize(1080, 1920);
    platform.SetSystemLocale("en_US.UTF-8");
    world = std::make_unique<eng::World>(resources.get());
    world->platform = &platform;
    world->store = store.get();
    recorder = std::make_unique<testsupport::SendRecorder>(*world);
    recorder->FormatRecord<game::ZoomItemInfo>(
        [](const game::ZoomItemInfo& i) { return std::to_string(i.itemNo) + "," + std::to_string(i.zoomType); });
    CurrentRecorder() = recorder.get();
  }
  ~UiWorld() {
    world.reset();
    CurrentRecorder() = nullptr;
  }
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  /// A stand-in object carrying `tag` (named like it).
  eng::Object* Stand(const std::string& tag, eng::Object* parent = nullptr) {
    return recorder->StandIn(tag, parent);
  }

  /// Stand-ins for every controller the shell sends to.
  void StandAll() {
    for (const char* tag : {"UIController", "AudioMixerController", "ApplicationController", "ScreenShotController",
                            "RoomController", "PanelWall", "ItemController", "GameController", "AdController"})
      Stand(tag);
  }

  /// An interface object (with a rectangle) under `parent`.
  eng::Object* UiObject(const std::string& name, eng::Object* parent) {
    eng::Object* o = world->CreateObject(name, parent);
    o->rect();
    return o;
  }

  void Step(int frames = 1, float dt = 1.f / 60.f) {
    for (int i = 0; i < frames; ++i) {
      world->Step(dt);
      world->EndFrame();
    }
  }
  /// Enough frames for a button's punch (0.2 s) to complete.
  void AfterPunch() { Step(20); }

  eng::TestPlatform platform;
  std::unique_ptr<eng::SaveStore> store = eng::SaveStore::OpenInMemory();
  std::unique_ptr<eng::Resources> resources;
  std::unique_ptr<eng::World> world;
  std::unique_ptr<testsupport::SendRecorder> recorder;
};

}  // namespace uitest
