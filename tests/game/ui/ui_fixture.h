#pragma once

// Shared set-up of the interface-shell tests: a world with a hand-set platform, an
// in-memory store, optional content (the real folder or a small one written to a
// temp dir), stand-in controllers that record what they are sent, and a helper to
// run frames.

#include "support/log_capture.h"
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

namespace uitest {

/// Every message a UiRecorder receives, as "<object name>:<message>[ arg]", in order.
inline std::vector<std::string>& Received() {
  static std::vector<std::string> r;
  return r;
}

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

/// Stands in for the controllers and boards the interface shell talks to.
class UiRecorder : public eng::Component {
  ENG_COMPONENT(UiRecorder, eng::Component)
 public:
  void Note(std::string_view msg) { Received().push_back(object().name() + ":" + std::string(msg)); }
#define UITEST_NOTE(Name) \
  void Name() { Note(#Name); }
  UITEST_NOTE(PlayTapSound)
  UITEST_NOTE(PlaySystemButtonTapSound)
  UITEST_NOTE(StartNewGame)
  UITEST_NOTE(StartLoadGame)
  UITEST_NOTE(DispNewGameKakuninBoard)
  UITEST_NOTE(DispMenuBoard)
  UITEST_NOTE(DispTitle)
  UITEST_NOTE(DispTitleFromMenu)
  UITEST_NOTE(DispAdInterstitial)
  UITEST_NOTE(DispSoundBoard)
  UITEST_NOTE(DispHowToPlayBoard)
  UITEST_NOTE(DispLanguageBoard)
  UITEST_NOTE(DispSpecialThanksBoard)
  UITEST_NOTE(AllDeleteFile)
  UITEST_NOTE(SetRoom)
  UITEST_NOTE(ClearScreen)
  UITEST_NOTE(StopMusic)
  UITEST_NOTE(GameStart)
  UITEST_NOTE(InitItemProc)
  UITEST_NOTE(UnDispMoveButton)
  UITEST_NOTE(UnDispScreen)
  UITEST_NOTE(DispScreen)
  UITEST_NOTE(LockKey)
  UITEST_NOTE(UnlockKey)
  UITEST_NOTE(CloseProc)
  UITEST_NOTE(SetDispButtonArea)
  UITEST_NOTE(ShowMovieInterstitialAds)
#undef UITEST_NOTE
  void SetActiveItemSlot(bool on) { Note(std::string("SetActiveItemSlot ") + (on ? "true" : "false")); }
  void SetActiveDebugObj(bool on) { Note(std::string("SetActiveDebugObj ") + (on ? "true" : "false")); }
  void DispItem(const game::ZoomItemInfo& info) {
    Note("DispItem " + std::to_string(info.itemNo) + "," + std::to_string(info.zoomType));
  }
  void DispMessageAdLoading(int type) { Note("DispMessageAdLoading " + std::to_string(type)); }
  void DispMessageFailToLoad(int type) { Note("DispMessageFailToLoad " + std::to_string(type)); }
  void DispMessageNotConnect(int type) { Note("DispMessageNotConnect " + std::to_string(type)); }
  void SaveEventInfoProc(int n) { Note("SaveEventInfoProc " + std::to_string(n)); }
};

inline const eng::TypeInfo& UiRecorder::StaticType() {
  using R = UiRecorder;
  static const eng::TypeInfo t = eng::MakeType<UiRecorder>(
      "UiTestRecorder",
      {ENG_MSG(R, PlayTapSound),          ENG_MSG(R, PlaySystemButtonTapSound),
       ENG_MSG(R, StartNewGame),          ENG_MSG(R, StartLoadGame),
       ENG_MSG(R, DispNewGameKakuninBoard), ENG_MSG(R, DispMenuBoard),
       ENG_MSG(R, DispTitle),             ENG_MSG(R, DispTitleFromMenu),
       ENG_MSG(R, DispAdInterstitial),    ENG_MSG(R, DispSoundBoard),
       ENG_MSG(R, DispHowToPlayBoard),    ENG_MSG(R, DispLanguageBoard),
       ENG_MSG(R, DispSpecialThanksBoard), ENG_MSG(R, AllDeleteFile),
       ENG_MSG(R, SetRoom),               ENG_MSG(R, ClearScreen),
       ENG_MSG(R, StopMusic),             ENG_MSG(R, GameStart),
       ENG_MSG(R, InitItemProc),          ENG_MSG(R, UnDispMoveButton),
       ENG_MSG(R, UnDispScreen),          ENG_MSG(R, DispScreen),
       ENG_MSG(R, LockKey),               ENG_MSG(R, UnlockKey),
       ENG_MSG(R, CloseProc),             ENG_MSG(R, SetDispButtonArea),
       ENG_MSG(R, ShowMovieInterstitialAds),      ENG_MSG(R, SetActiveItemSlot),
       ENG_MSG(R, SetActiveDebugObj),     ENG_MSG(R, DispItem),
       ENG_MSG(R, DispMessageAdLoading),  ENG_MSG(R, DispMessageFailToLoad),
       ENG_MSG(R, DispMessageNotConnect), ENG_MSG(R, SaveEventInfoProc)});
  return t;
}

inline void RegisterTypes() {
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  eng::TypeRegistry::Global().Add(UiRecorder::StaticType());
}

/// Collects log lines while alive.
using LogLines = testsupport::LogCapture;

/// A content folder of its own in the temp dir, removed when the fixture goes.
class TempContent {
 public:
  TempContent() {
    static int n = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("obs_ui_test_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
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
    Received().clear();
    if (!contentRoot.empty()) resources = std::make_unique<eng::Resources>(contentRoot);
    platform.SetScreenSize(1080, 1920);
    platform.SetSystemLocale("en_US.UTF-8");
    world = std::make_unique<eng::World>(resources.get());
    world->platform = &platform;
    world->store = store.get();
  }
  ~UiWorld() { world.reset(); }
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  /// An object carrying `tag` (named like it), with a UiRecorder.
  eng::Object* Stand(const std::string& tag, eng::Object* parent = nullptr) {
    eng::Object* o = world->CreateObject(tag, parent);
    o->SetTag(tag);
    o->AddComponent<UiRecorder>();
    return o;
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
};

}  // namespace uitest
