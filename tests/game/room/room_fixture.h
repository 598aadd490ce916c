#pragma once

// A world built in code around the room controller: the room root with a piece at
// every path the controller looks for, moon ornament and effect templates in a temp
// content folder, the main camera, and stand-ins of the shared send recorder for the
// controllers the room talks to; what they hear goes, with the simulated time, into
// one list.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/EffectPool.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/Scene3D.h"
#include "engine/TypeInfo.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Register.h"
#include "game/room/RoomController.h"
#include "game/room/ShikakeIroAwaseColor.h"
#include "support/log_capture.h"
#include "support/send_recorder.h"
#include "support/temp_dir.h"

namespace roomtest {

using AC = game::ApplicationController;

/// One heard message: simulated seconds since the fixture started, and "Message" or
/// "Message arg".
struct Heard {
  // Frames advances the clock after the step, so a message heard during the first frame carries 0,
  // not one frame length.
  float t;
  // Matched whole by When and Count, so the argument belongs to the key: "OnScreenButton 270" and
  // "OnScreenButton 400" are different entries.
  std::string what;
};

// One list for the whole process, shared by every test file that includes this header; it outlives
// a fixture, so SetUp has to clear it.
inline std::vector<Heard>& Log() {
  static std::vector<Heard> l;
  return l;
}
// Handed out by reference so that a test can set the clock back to 0 in mid-run and time its next
// step from there. Clear the log along with it, or older entries keep times from the earlier
// count.
inline float& Now() {
  static float t = 0;
  return t;
}
inline void Note(std::string what) { Log().push_back({Now(), std::move(what)}); }

/// Every sound name the room, its fixtures and its screens request.
inline constexpr std::array<std::string_view, 26> kSounds{
    "PlayElevatorSwitchSound",  "PlayElevatorSignalUpSound", "PlayElevatorSignalDownSound",
    "PlayOpenElevatorDoorSound", "PlayMoveElevatorSound",     "PlayTurnElevatorPanelSound",
    "PlayLampOnSound",           "PlayUnlockKeySound",        "PlayOriruSeizaPartsSound",
    "PlayKidoPlanetariumSound",  "PlayTurnHondanaSound",      "PlayOpenBoxSound",
    "PlayOpenHirakidoSound",     "PlayOpenTrainSlideSound",   "PlayHasshaTrainSound",
    "PlayOpenHikidashiSound",    "PlayOpenShojiSound",        "PlayButtonTapSound",
    "PlayOpenDoorSound",         "PlaySetItemSound",          "PlayPanelButtonSound",
    "PlayLockKeySound",          "PlayDoorSound",             "PlayNejiSound",
    "PlayTapSound",              "PlaySystemButtonTapSound"};

/// The other messages the room, its fixtures and its screens send, besides the sounds.
inline constexpr std::array<std::string_view, 20> kHeard{
    "OnScreenButton",     "StartCinema",       "DispGameClear",        "UnDispMenuButton", "UnDispMoveButton",
    "SetActiveItemSlot",  "GetItem",           "GetAgainItem",         "PutItem",          "DeleteItem",
    "ChangeItemTaiyoParts", "DispHintPlanet",  "TurnPlanet",           "Ping",             "NoSaveGameDataInit",
    "SaveEventInfoProc",  "ClearEventInfoProc", "SaveSeizaPos",        "SetInitProc",      "OpenHikidashi"};

/// Every path below the room root that the controller looks for.
inline const std::vector<std::string>& PiecePaths() {
  // Built once, on first use. A parent must stand before its children, because BuildRoom creates
  // the pieces in this order and looks each parent up by its path.
  static const std::vector<std::string> p = [] {
    std::vector<std::string> v{"room1f", "room2f", "room3f", "ItemCameraGrp",
                               "elevator",
                               "elevator/elevator_door_L",
                               "elevator/elevator_door_R",
                               "elevator/elevator_door_ugokanaiL",
                               "elevator/elevator_door_ugokanaiR",
                               "elevator/elevator_panel",
                               "elevator/elevator_panel/elevator_button1f",
                               "elevator/elevator_panel/elevator_button2f",
                               "elevator/elevator_panel/elevator_button1f_last",
                               "elevator/elevator_panel/elevator_button2f_last",
                               "elevator/elevator_panel/elevator_button_uchu_last",
                               "elevator/anime_item_starKey",
                               "room1f/uchuhikoshi_blue_eye",
                               "room1f/uchuhikoshi_yellow_eye",
                               "room1f/uchuhikoshi_red_eye",
                               "room1f/anime_item_caseKey",
                               "room1f/set_item_seizaBlock_futago",
                               "room1f/set_item_seizaBlock_shishi",
                               "room1f/set_item_seizaBlock_uo",
                               "room1f/set_item_seizaBlock_sasori",
                               "room1f/set_item_seizaBlock_yagi",
                               "room1f/hondana_ugoku",
                               "room1f/hondana_ugoku/set_item_book",
                               "room1f/hondana_ugoku/shikake_book2",
                               "room1f/hondana_ugoku/shikake_book3",
                               "room1f/hondana_ugoku/shikake_book4",
                               "room1f/hondana_ugoku/shikake_book5",
                               "room1f/wakusei_plate_bolt",
                               "room1f/donuts_box_button",
                               "room1f/donuts_box_futa",
                               "room1f/donuts_box_futa/donuts_box_buttonGRP",
                               "room1f/poster_hint357",
                               "room1f/poster_hint375",
                               "room1f/poster_hint537",
                               "room1f/poster_hint573",
                               "room1f/poster_hint735",
                               "room1f/rocket_table_hikidashi",
                               "room1f/donut_box",
                               "room1f/kakushibeya_madonosoto",
                               "room1f/escape_earth",
                               "room2f/dome2F",
                               "room2f/projector_lens",
                               "room2f/dome2F_hint",
                               "room2f/planet",
                               "room2f/seiza_hint",
                               "room2f/rocket_okimono_futa",
                               "room2f/anime_item_usb",
                               "room3f/desk3F_hikidashi",
                               "room3f/door3FL",
                               "room3f/door3FR",
                               "room3f/moon_kazari_futa",
                               "room3f/taiyoBoxButton2",
                               "room3f/taiyoBoxButton6",
                               "room3f/anime_item_lastkey",
                               "room3f/train_kyakusha_tobiraR",
                               "room3f/train_kyakusha_tobiraR/train_kyakusha_tobiraR_slide",
                               "room3f/train_kyakusha_tobiraL",
                               "room3f/train_3f",
                               "BakeObj",
                               "BakeObj/Room3FObj",
                               "BakeObj/Room3FObj/train_home"};
    // The numbered families come last, when their parents, such as room1f/rocket_table_hikidashi,
    // are already in the list. Numbers start at 1, so the dials run from rocket_table_dial1 to
    // rocket_table_dial4.
    for (int i = 1; i <= 4; ++i) v.push_back("room1f/rocket_table_hikidashi/rocket_table_dial" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) v.push_back("room2f/rocket_okimono_button" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) v.push_back("room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button" + std::to_string(i));
    return v;
  }();
  return p;
}

/// Seven colours, each told apart by its red channel: entry i has red i / 10.
inline std::vector<eng::Color> TestColors(int n) {
  // The length is n, not a fixed seven: BuildRoom asks for 7 and for 4. With n = 4 the reds are 0,
  // 0.1, 0.2 and 0.3; with n = 0 the list is empty.
  std::vector<eng::Color> c;
  for (int i = 0; i < n; ++i) c.push_back({static_cast<float>(i) / 10.f, 0.5f, 0.5f, 1});
  return c;
}

// The fixture owns the store, resources, world and recorder; the Object and component pointers
// belong to the world and are valid only until TearDown resets it.
class RoomFixture : public ::testing::Test {
 public:
  // The fixed step of the simulation. Wait rounds to whole steps of this length, so Wait(1.05f)
  // runs 63 frames.
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    // The type registry is global and lasts as long as the process, so the types are added by the
    // first test only.
    static bool registered = false;
    if (!registered) {
      game::RegisterGameTypes(eng::TypeRegistry::Global());
      eng::TypeRegistry::Global().Add(testsupport::StandInMark::StaticType());
      registered = true;
    }
    game::ResetProcessState();
    // These two flags are static members and outlive a world; a test that ends in the middle of a
    // projector show would otherwise pass its state to the next one.
    game::RoomController::m_OnToeiPlanet = false;
    game::RoomController::m_OnToeiSeiza = false;
    Log().clear();
    Now() = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test names go into the folder name, which ties a folder to the test that made
    // it.
    dir_ = testsupport::MakeTempDir("obs_room_" + std::string(info->test_suite_name()) + "_" + info->name() + "_");
    // Seven ornament templates, moon0 to moon6, written before the Resources object is made on
    // this folder.
    for (int i = 0; i <= 6; ++i)
      Write("Original/elevator_door_moon" + std::to_string(i) + ".json",
            R"({ "name": "moon)" + std::to_string(i) + R"(", "tag": "Moon" })");
    // The tag given here is what tests count to learn how many constellation effects are out; the
    // shooting star has its own tag, so the two are counted apart.
    for (int i = 1; i <= 5; ++i)
      Write("Effect/EFF_seiza" + std::to_string(i) + ".json",
            R"({ "name": "EFF_seiza)" + std::to_string(i) + R"(", "tag": "EFFSeiza" })");
    Write("Effect/EFF_ShootingStarOneShot.json", R"({ "name": "EFF_ShootingStarOneShot", "tag": "EFFStar" })");
    res_ = std::make_unique<eng::Resources>(dir_);
    world_ = std::make_unique<eng::World>(res_.get());
    // The world gets a plain pointer. The store is a member made with the fixture, so each test
    // starts with an empty in-memory store that lasts longer than its world.
    world_->store = store_.get();
    auto& pool = eng::EffectPool::Of(*world_, "Effect");
    // Templates are named by their path in the content folder without the .json ending.
    for (int i = 1; i <= 5; ++i) pool.AddTemplate("Effect/EFF_seiza" + std::to_string(i));
    pool.AddTemplate("Effect/EFF_ShootingStarOneShot");

    eng::Object* saverObj = world_->CreateObject("Saver");
    saverObj->SetActive(false);  // never started: only its save operations are used
    saver_ = saverObj->AddComponent<AC>();
    rec_ = std::make_unique<testsupport::SendRecorder>(*world_);
    for (const char* tag : {"ApplicationController", "PanelWall", "UIController", "AudioMixerController",
                            "ItemController", "Planet"})
      rec_->StandIn(tag);
    // Only messages named in these two lists get into the log. For any other name Count gives 0
    // and When gives -1, even if the message was sent.
    for (auto name : kSounds) Hear(name);
    for (auto name : kHeard) Hear(name);
    camera_ = world_->CreateObject("Main Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<eng::Camera>();
    eng::Object* fade = world_->CreateObject("FadeObj");
    fade->SetTag("FadeObj");
    flash_ = world_->CreateObject("EscapeFlashImage", fade);
    flash_->rect();
    // White but fully transparent, and inactive below: the boarding test can therefore see the
    // overlay being switched on, turning opaque and going away again.
    flash_->AddComponent<eng::Image>()->m_Color = {1, 1, 1, 0};
    flash_->SetActive(false);
  }

  // The order matters: the recorder lets go while the world still exists, the world goes before
  // the resources it points to, and the folder goes when nothing reads from it any more. The
  // process state is reset last, so changes made during the teardown do not reach the next test.
  void TearDown() override {
    rec_->Detach();
    world_.reset();
    res_.reset();
    std::filesystem::remove_all(dir_);
    game::ResetProcessState();
  }

  /// Notes every `name` a stand-in receives, with the time, and plays the part of the
  /// receivers whose effect the room depends on (saves, the screen number, used items).
  void Hear(std::string_view name) {
    // The handler keeps the view, not a copy of the text. That holds for the names in kSounds and
    // kHeard, which are literals; a view of a temporary string would dangle.
    rec_->OnMessage(std::string(name), [this, name] {
      // The newest entry is the message being handled, in the form "tag:Message arg". From
      // "PanelWall:OnScreenButton 270" the lines below take "OnScreenButton 270" as the text and
      // 270 as the number.
      const std::string& e = rec_->entries().back();
      const auto colon = e.find(':');
      std::string what = e.substr(colon + 1);
      const auto space = what.find(' ');
      // Without an argument n is 0, and an argument that is not a number, as in "SetActiveItemSlot
      // false", gives 0 as well.
      const int n = space == std::string::npos ? 0 : std::atoi(what.c_str() + space + 1);
      // For this message the receiver matters, so the tag is put in front: a Ping to PanelWall is
      // logged as "PanelWall Ping".
      if (name == "Ping") what = e.substr(0, colon) + " Ping";
      // Logged before the effects below, so anything heard because of them comes later in the
      // list.
      Note(what);
      if (name == "OnScreenButton") AC::nowScreenNo = n;
      // The argument is used as an index into itemInfo and has to lie within it.
      if (name == "DeleteItem") AC::itemInfo[static_cast<std::size_t>(n)] = 9;
      if (name == "NoSaveGameDataInit") saver_->NoSaveGameDataInit();
      // The save runs inside the send, so a test can read store_ right after its message, without
      // running a frame.
      if (name == "SaveEventInfoProc") saver_->SaveEventInfoProc(n);
      if (name == "ClearEventInfoProc") saver_->ClearEventInfoProc(n);
      if (name == "SaveSeizaPos") saver_->SaveSeizaPos();
    });
  }

  void Write(const std::string& rel, const std::string& text) {
    const auto p = dir_ / rel;
    // The subfolders do not exist in a new temp folder, and opening an output file does not create
    // them.
    std::filesystem::create_directories(p.parent_path());
    // The stream is a temporary: the file is flushed and closed at the end of this statement,
    // ready to be read.
    std::ofstream(p) << text;
  }

  /// The room root with every piece (renderers on all of them), then the controller.
  game::RoomController* BuildRoom(bool withPieces = true) {
    // From here on Send, Piece and ColorOf have a root to work on; before this call root_ is null.
    root_ = world_->CreateObject("RoomController");
    root_->SetTag("RoomController");
    if (withPieces) {
      for (const std::string& path : PiecePaths()) {
        // "elevator/elevator_panel/elevator_button1f" becomes an object "elevator_button1f" under
        // "elevator/elevator_panel"; "room1f" has no slash and goes directly under the root.
        const auto slash = path.rfind('/');
        eng::Object* parent = slash == std::string::npos ? root_ : root_->Find(path.substr(0, slash));
        eng::Object* o = world_->CreateObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
        o->AddComponent<eng::MeshRenderer>();
      }
      // Start poses that tell a restore from "nothing happened".
      Piece("elevator/elevator_door_L")->SetLocalPosition({0.3f, 1, 2});
      Piece("elevator/elevator_door_R")->SetLocalPosition({-0.3f, 1, 2});
      Piece("room3f/door3FL")->SetLocalPosition({1, 2, 0.5f});
      Piece("room3f/door3FR")->SetLocalPosition({1, 2, -1.5f});
      Piece("room2f/rocket_okimono_futa")->SetLocalPosition({4, 5.9f, 1});
      Piece("room2f/anime_item_usb")->SetLocalPosition({2, 6, 0.5f});
      Piece("room3f/train_3f")->SetLocalPosition({0, -4, 10});
      // The height comes from the controller's own table, so the start pose follows if that table
      // changes.
      Piece("elevator")->SetLocalPosition({0, const_pos(0), -5});
      // The five books differ only in z, from 0 to 4, which tells them apart by position.
      for (int i = 0; i < 5; ++i)
        Piece(BookPath(i))->SetLocalPosition({0, 1, static_cast<float>(i)});
    }
    root_->AddComponent<game::ShikakeIroAwaseColor>()->m_Color = TestColors(7);
    root_->AddComponent<game::ShikakeIroAwaseColor3>()->m_Color = TestColors(4);
    // Added last, so the pieces and both colour components are in place when the controller is
    // created.
    rc_ = root_->AddComponent<game::RoomController>();
    return rc_;
  }

  static float const_pos(int f) { return game::RoomController::const_elevator_pos[static_cast<std::size_t>(f)]; }
  // Index 0 is set_item_book, and 1 to 4 are shikake_book2 to shikake_book5; there is no
  // shikake_book1.
  static std::string BookPath(int i) {
    return i == 0 ? "room1f/hondana_ugoku/set_item_book" : "room1f/hondana_ugoku/shikake_book" + std::to_string(i + 1);
  }

  eng::Object* Piece(const std::string& path) const { return root_->Find(path); }
  // Works for any path in PiecePaths, since BuildRoom puts a renderer on each of them.
  eng::Color ColorOf(const std::string& path) const {
    return Piece(path)->GetComponent<eng::MeshRenderer>()->material().color;
  }

  void Send(const eng::MessageId& m, const eng::Arg& a = {}) { world_->bus().Send(root_, m, a); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_->Step(kFrame);
      world_->EndFrame();
      // Advanced after the step, so whatever is heard in a frame is stamped with the time at which
      // that frame began.
      Now() += kFrame;
    }
  }
  /// Runs whole frames for `seconds` of simulated time.
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  /// Simulated time at which `what` was first heard, or -1.
  static float When(const std::string& what) {
    // The clock starts at 0 and only grows, so -1 cannot be a real time and a check for "at least
    // 0" means "was heard".
    for (const Heard& h : Log())
      if (h.what == what) return h.t;
    return -1;
  }
  static int Count(const std::string& what) {
    int n = 0;
    for (const Heard& h : Log()) n += h.what == what;
    return n;
  }

  std::filesystem::path dir_;
  // Declared before the world, so it is destroyed after it even when TearDown did not run.
  std::unique_ptr<eng::SaveStore> store_ = eng::SaveStore::OpenInMemory();
  std::unique_ptr<eng::Resources> res_;
  std::unique_ptr<eng::World> world_;
  eng::Object* root_ = nullptr;
  eng::Object* camera_ = nullptr;
  eng::Object* flash_ = nullptr;
  game::RoomController* rc_ = nullptr;
  AC* saver_ = nullptr;
  std::unique_ptr<testsupport::SendRecorder> rec_;
};

}  // namespace roomtest
