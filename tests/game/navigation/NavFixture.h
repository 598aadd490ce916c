#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Scene3D.h"
#include "engine/TypeInfo.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Register.h"
#include "game/navigation/PanelWall.h"
#include "support/send_recorder.h"
#include "support/temp_dir.h"

namespace navtest {

/// A small world built in code around PanelWall: a canvas with the screen container
/// and the three arrows, the main camera, an interface-controller stand-in and a
/// receiver tagged "Receiver"; screen templates are written per test into a temp folder.
class NavFixture : public ::testing::Test {
 protected:
  using AC = game::ApplicationController;
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      game::RegisterGameTypes(eng::TypeRegistry::Global());
      eng::TypeRegistry::Global().Add(testsupport::StandInMark::StaticType());
      registered = true;
    }
    game::ResetProcessState();
    dir_ = testsupport::MakeTempDir(
        "obs_nav_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_");
    listener_ = eng::log::AddListener([this](eng::log::Level l, std::string_view s) {
      if (l == eng::log::Level::Error) errors_.emplace_back(s);
    });
    // An empty camera table unless a test writes rows before its first screen starts
    // (the table is read once and cached).
    WriteCameraTable("");
    res_ = std::make_unique<eng::Resources>(dir_);
    world_ = std::make_unique<eng::World>(res_.get());
    world_->audio = &audio_;
    recorder_ = std::make_unique<testsupport::SendRecorder>(*world_);

    eng::Object* canvas = world_->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->rect();
    container_ = world_->CreateObject("PanelWallCanvas", canvas);
    container_->rect();
    left_ = MakeArrow(canvas, "LeftButton");
    right_ = MakeArrow(canvas, "RightButton");
    back_ = MakeArrow(canvas, "BackButton");

    eng::Object* pw = world_->CreateObject("PanelWall");
    pw->SetTag("PanelWall");
    wall_ = pw->AddComponent<game::PanelWall>();
    wall_->m_PanelWallCanvasParent = eng::ObjectRef(container_);
    wall_->m_LeftButtonObj = eng::ObjectRef(left_);
    wall_->m_RightButtonObj = eng::ObjectRef(right_);
    wall_->m_BackButtonObj = eng::ObjectRef(back_);

    camera_ = world_->CreateObject("Main Camera");
    camera_->SetTag("MainCamera");
    cam_ = camera_->AddComponent<eng::Camera>();

    eng::Object* ui = world_->CreateObject("UIController");
    ui->SetTag("UIController");
    recorder_->StandIn(ui);
    eng::Object* rx = world_->CreateObject("Receiver");
    rx->SetTag("Receiver");
    recorder_->StandIn(rx);
    Frames(1);
  }

  /// How many stand-ins heard `message` (e.g. "Ping", "DispLockImage false"), whoever they are.
  std::size_t Heard(const std::string& message) const {
    std::size_t n = 0;
    for (const auto& e : recorder_->entries()) n += e.substr(e.find(':') + 1) == message;
    return n;
  }
  /// The messages the stand-ins heard, in order, without who heard them.
  std::vector<std::string> HeardMessages() const {
    std::vector<std::string> out;
    for (const auto& e : recorder_->entries()) out.push_back(e.substr(e.find(':') + 1));
    return out;
  }

  void TearDown() override {
    world_.reset();
    recorder_.reset();
    res_.reset();
    eng::log::RemoveListener(listener_);
    std::filesystem::remove_all(dir_);
    game::ResetProcessState();
  }

  eng::Object* MakeArrow(eng::Object* parent, const char* name) {
    eng::Object* o = world_->CreateObject(name, parent);
    o->rect();
    o->AddComponent<eng::Image>();
    o->SetActive(false);
    return o;
  }

  void Write(const std::string& rel, const std::string& text) {
    const auto p = dir_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  /// Screen template `no` with a ScreenController of these settings (JSON members
  /// without braces) and these children (JSON objects joined by commas).
  void WriteScreen(int no, const std::string& controller, const std::string& children = "") {
    std::string c = R"({ "type": "ScreenController")";
    if (!controller.empty()) c += ", " + controller;
    c += " }";
    Write("Screen/Screen" + std::to_string(no) + ".json",
          "{ \"name\": \"Screen" + std::to_string(no) + "\", \"rect\": {\"stretch\": true}, \"components\": [" + c +
              "], \"children\": [" + children + "] }");
  }

  /// A camera table with these rows (JSON objects joined by commas).
  void WriteCameraTable(const std::string& rows) {
    Write("Data/RoomCameraPos.json", R"({ "sheets": [ { "name": "RoomCameraPos", "list": [ )" + rows + " ] } ] }");
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_->Step(kFrame);
      world_->EndFrame();
    }
  }
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  /// Shows screen `no` as a scripted change does and runs its start.
  void Show(int no) {
    world_->bus().Send(world_->bus().FindByTag("PanelWall"), "OnScreenButton", no);
    Frames(1);
  }

  /// The screen under the container, or nullptr.
  eng::Object* Current() const { return container_->childCount() ? container_->child(0) : nullptr; }

  void Tap(eng::Object* o) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      eng::Component* c = o->component(i);
      if (c->ReceivesTaps()) {
        c->OnPress();
        c->OnRelease();
        c->OnTap();
      }
    }
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<testsupport::SendRecorder> recorder_;
  std::unique_ptr<eng::World> world_;
  eng::RecordingAudio audio_;
  eng::Object* container_ = nullptr;
  eng::Object* left_ = nullptr;
  eng::Object* right_ = nullptr;
  eng::Object* back_ = nullptr;
  eng::Object* camera_ = nullptr;
  eng::Camera* cam_ = nullptr;
  game::PanelWall* wall_ = nullptr;
  std::vector<std::string> errors_;
  int listener_ = 0;
};

}  // namespace navtest
