#pragma once

// A world for the lock tests: stand-ins for the controllers a lock talks to (the
// shared recorder notes what they hear), a room root tagged "RoomController" whose pieces a test
// adds, and a screen template written per test that holds one lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene3D.h"
#include "engine/TypeInfo.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Register.h"
#include "game/core/ShikakeTables.h"
#include "game/gimmicks/UnitShikake.h"
#include "support/log_capture.h"
#include "support/send_recorder.h"
#include "support/temp_dir.h"

namespace gimmicktest {

class GimmickTest : public ::testing::Test {
 protected:
  using AC = game::ApplicationController;
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      game::RegisterGameTypes(eng::TypeRegistry::Global());
      registered = true;
    }
    game::ResetProcessState();
    game::ResetShikakeTables();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = testsupport::MakeTempDir("obs_gimmick_" + std::string(info->test_suite_name()) + "_" + info->name() + "_");
    res_ = std::make_unique<eng::Resources>(dir_);
    world_ = std::make_unique<eng::World>(res_.get());
    world_->audio = &audio_;
    recorder_ = std::make_unique<testsupport::SendRecorder>(*world_);
    for (const char* tag : {"UIController", "AudioMixerController", "ItemController", "PanelWall"})
      recorder_->StandIn(tag);
    room_ = recorder_->StandIn("RoomController");
    eng::Object* canvas = world_->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->rect();
    screens_ = world_->CreateObject("PanelWallCanvas", canvas);
    screens_->rect();
  }

  void TearDown() override {
    world_.reset();
    recorder_.reset();
    res_.reset();
    std::filesystem::remove_all(dir_);
    game::ResetProcessState();
  }

  /// A room piece at `path` below the room root (parents made as needed).
  eng::Object* Piece(const std::string& path, eng::Object* under = nullptr) {
    eng::Object* parent = under ? under : room_;
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = path.find('/', start);
      const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      eng::Object* next = parent->FindChild(name);
      if (!next) {
        next = world_->CreateObject(name, parent);
        if (slash == std::string::npos) next->AddComponent<eng::MeshRenderer>();
      }
      parent = next;
      if (slash == std::string::npos) return parent;
      start = slash + 1;
    }
  }

  /// Creates a screen holding one lock "Gimmick" with this component (a JSON object
  /// with "type" and settings) and returns the component. The lock's own children are
  /// every display group a kind may look for, and the tap group "GrpButtonObj".
  template <typename T>
  T* Make(const std::string& component) {
    std::string texts;
    for (int i = 1; i <= 6; ++i)
      texts += (i > 1 ? "," : "") + std::string(R"({"name": "Text)") + std::to_string(i) +
               R"(", "rect": {}, "components": [{"type": "Text"}]})";
    auto images = [](int n) {
      std::string s;
      for (int i = 1; i <= n; ++i)
        s += (i > 1 ? "," : "") + std::string(R"({"name": "Image)") + std::to_string(i) +
             R"(", "rect": {}, "components": [{"type": "Image"}]})";
      return s;
    };
    std::string checks;
    for (int i = 1; i <= 10; ++i)
      checks += (i > 1 ? "," : "") + std::string(R"({"name": "checkImage)") + std::to_string(i) +
                R"(", "rect": {}, "components": [{"type": "Image"}]})";
    const std::string screen = R"({"name": "Screen900", "rect": {"stretch": true}, "children": [
      {"name": "Gimmick", "tag": "UnitShikake", "rect": {"stretch": true}, "components": [)" +
                               component + R"(], "children": [
        {"name": "GrpButtonObj", "rect": {"stretch": true}},
        {"name": "GrpTextObj", "rect": {}, "children": [)" + texts + R"(]},
        {"name": "GrpRomanSuji", "rect": {}, "children": [)" + images(4) + R"(]},
        {"name": "GrpZukei", "rect": {}, "children": [)" + images(4) + R"(]},
        {"name": "GrpMemori", "rect": {}},
        {"name": "GuideObj", "rect": {}, "children": [)" + checks + R"(]}
      ]}]})";
    // Templates are cached by path: each lock of a test gets its own.
    const std::string path = "Screen/Screen" + std::to_string(900 + made_++);
    Write(path + ".json", screen);
    screen_ = world_->Instantiate(path, screens_);
    EXPECT_NE(screen_, nullptr) << "the screen template loads";
    if (!screen_) return nullptr;
    gimmick_ = screen_->Find("Gimmick");
    return gimmick_->GetComponent<T>();
  }

  /// Leaves the screen (destroys it) and runs a frame.
  void Leave() {
    if (screen_) world_->Destroy(screen_);
    screen_ = nullptr;
    gimmick_ = nullptr;
    Frames(1);
  }

  void Write(const std::string& rel, const std::string& text) {
    const auto p = dir_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  /// Sends a message to the lock, as its tap areas and screen do.
  void Send(const eng::MessageId& msg) { world_->bus().Send(gimmick_, msg); }
  /// Sends each message, letting `seconds` of frames pass after each.
  void Inputs(const std::vector<std::string>& msgs, float seconds = 0.2f) {
    for (const auto& m : msgs) {
      Send(eng::MessageId(m));
      Wait(seconds);
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_->Step(kFrame);
      world_->EndFrame();
    }
  }
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  /// What the stand-ins heard, as "Message" or "Message arg", in order.
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const auto& e : recorder_->entries()) out.push_back(e.substr(e.find(':') + 1));
    return out;
  }
  void ClearHeard() { recorder_->entries().clear(); }
  std::size_t Count(const std::string& s) const {
    std::size_t n = 0;
    for (const auto& h : Heard()) n += (h == s);
    return n;
  }
  /// The live entries of the lock table called `name` ("shikakeSuji3Pass").
  static std::vector<int> Entry(std::string_view name) {
    for (std::size_t i = 0; i < game::kShikakeTableCount; ++i)
      if (game::kShikakeTables[i].name == name) {
        auto live = game::ShikakeTableEntries(static_cast<game::ShikakeTable>(i));
        return {live.begin(), live.end()};
      }
    ADD_FAILURE() << "no lock table " << name;
    return {};
  }
  bool Opened() const { return Count("UnlockLockImage") == 1; }
  bool Buttons() const { return gimmick_->Find("GrpButtonObj")->activeSelf(); }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<eng::World> world_;
  eng::RecordingAudio audio_;
  std::unique_ptr<testsupport::SendRecorder> recorder_;
  eng::Object* room_ = nullptr;
  eng::Object* screens_ = nullptr;
  eng::Object* screen_ = nullptr;
  eng::Object* gimmick_ = nullptr;
  int made_ = 0;
};

}  // namespace gimmicktest
