#pragma once

// Shared set-up of the item tests: a world on the real content with an in-memory
// store, the real ApplicationController (it does the saving), the real item bar
// template with an ItemController wired to it, and recorders standing in for the
// controllers the items talk to (UI, sound, panel wall, room).

#include "support/log_capture.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/TypeInfo.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/Register.h"
#include "game/items/ChangeItemInfo.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"
#include "game/items/ItemScrollView.h"
#include "game/items/ZoomItemInfo.h"

namespace itemtest {

using AC = game::ApplicationController;
using Item = game::Const::Item;
using State = game::Const::ItemInfo;

/// Every message a Recorder received, as "<tag>:<message>" or "<tag>:<message>(args)".
inline std::vector<std::string>& Received() {
  static std::vector<std::string> r;
  return r;
}

/// When set, its text is appended to every note as " [text]": the state seen at the
/// moment a message arrives, which tells the order of steps that send nothing.
inline std::function<std::string()>& Probe() {
  static std::function<std::string()> p;
  return p;
}

/// Stands in for UIController, AudioMixerController, PanelWall and RoomController.
class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder, eng::Component)
 public:
  void Note(std::string_view msg) {
    std::string line = object().tag() + ":" + std::string(msg);
    if (Probe()) line += " [" + Probe()() + "]";
    Received().push_back(std::move(line));
  }
  void NoteInt(std::string_view msg, int v) { Note(std::string(msg) + "(" + std::to_string(v) + ")"); }

  void DispZoomItemBoard(const game::ZoomItemInfo& i) {
    Note("DispZoomItemBoard(" + std::to_string(i.itemNo) + "," + std::to_string(i.zoomType) + ")");
  }
  void DispZoomMemoBoard() { Note("DispZoomMemoBoard"); }
  void UnDispMenuButtonForZoomBoard() { Note("UnDispMenuButtonForZoomBoard"); }
  void DispMenuButtonForZoomBoard() { Note("DispMenuButtonForZoomBoard"); }
  void StartCinema() { Note("StartCinema"); }
  void PlaySystemButtonTapSound() { Note("PlaySystemButtonTapSound"); }
  void PlayLockKeySound() { Note("PlayLockKeySound"); }
  void PlayUnlockKeySound() { Note("PlayUnlockKeySound"); }
  void PlayGetItemSound() { Note("PlayGetItemSound"); }
  void PlayOpenMemoSound() { Note("PlayOpenMemoSound"); }
  void PlayBookTurnPageSound() { Note("PlayBookTurnPageSound"); }
  void PlayNejiSound() { Note("PlayNejiSound"); }
  void PlaySetItemSound() { Note("PlaySetItemSound"); }
  void OnScreenButton(int n) { NoteInt("OnScreenButton", n); }
  void UnDispMoveButton() { Note("UnDispMoveButton"); }
  void UnDispGetItemObj(int n) { NoteInt("UnDispGetItemObj", n); }
  void DispSetItemObj(int n) { NoteInt("DispSetItemObj", n); }
  void Ping() { Note("Ping"); }
};

inline const eng::TypeInfo& Recorder::StaticType() {
  using R = Recorder;
  static const eng::TypeInfo t = eng::MakeType<Recorder>(
      "ItemTestRecorder",
      {ENG_MSG(R, DispZoomItemBoard), ENG_MSG(R, DispZoomMemoBoard), ENG_MSG(R, UnDispMenuButtonForZoomBoard),
       ENG_MSG(R, DispMenuButtonForZoomBoard), ENG_MSG(R, StartCinema), ENG_MSG(R, PlaySystemButtonTapSound),
       ENG_MSG(R, PlayLockKeySound), ENG_MSG(R, PlayUnlockKeySound), ENG_MSG(R, PlayGetItemSound),
       ENG_MSG(R, PlayOpenMemoSound), ENG_MSG(R, PlayBookTurnPageSound), ENG_MSG(R, PlayNejiSound),
       ENG_MSG(R, PlaySetItemSound), ENG_MSG(R, OnScreenButton), ENG_MSG(R, UnDispMoveButton),
       ENG_MSG(R, UnDispGetItemObj), ENG_MSG(R, DispSetItemObj), ENG_MSG(R, Ping)});
  return t;
}

/// Collects log lines while alive.
using LogCapture = testsupport::LogCapture;

/// The world of an item test. Construction runs one frame, so the controller's
/// start-up (load from the empty store: every slot 99, every item NO_ITEM) is over.
class ItemWorldTest : public ::testing::Test {
 protected:
  ItemWorldTest()
      : resources_(OBS_CONTENT_DIR), audio_(OBS_CONTENT_DIR), store_(eng::SaveStore::OpenInMemory()) {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    game::ResetProcessState();
    Received().clear();
    Probe() = nullptr;
    world_ = std::make_unique<eng::World>(&resources_);
    world_->platform = &platform_;
    world_->store = store_.get();
    world_->audio = &audio_;

    eng::Object* ac = world_->CreateObject("ApplicationController");
    ac->SetTag("ApplicationController");
    ac->AddComponent<AC>();
    for (const char* tag : {"UIController", "AudioMixerController", "PanelWall", "RoomController"}) {
      eng::Object* o = world_->CreateObject(tag);
      o->SetTag(tag);
      o->AddComponent<Recorder>();
    }

    canvas_ = world_->CreateObject("CanvasUI");
    canvas_->AddComponent<eng::Canvas>();
    bar_ = world_->Instantiate("UI/ItemBar", canvas_);
    EXPECT_NE(bar_, nullptr);

    // Settings first, then woken, as content loading would do it.
    eng::Object* ic = world_->CreateObject("ItemController");
    ic->SetTag("ItemController");
    ic->Attach(std::make_unique<game::ItemController>(), /*wake=*/false);
    controller_ = ic->GetComponent<game::ItemController>();
    controller_->m_GrpItemSlotObj = eng::ObjectRef(bar_);
    controller_->m_ArrowObj = eng::ObjectRef(bar_->Find("ArrowObj"));
    controller_->m_ItemCellPrefab.path = "Items/ItemCell";
    controller_->m_ItemCellContentObj = eng::ObjectRef(bar_->Find("ScrollView/Content"));
    controller_->m_ItemScrollViewRT = eng::ObjectRef(bar_->Find("ScrollView"));
    for (int i = 0; i <= Item::LAST_NAMED; ++i)
      controller_->m_ItemSprite.push_back({"Items/item" + std::to_string(i)});
    controller_->m_AudioSource.path = "Items/get_item";
    world_->Wake(ic);

    Frames(1);
    Received().clear();
    audio_.TakePlayed();
  }

  ~ItemWorldTest() override { Probe() = nullptr; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_->Step(1.f / 60.f);
      world_->EndFrame();
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  /// Received() since the last call, then cleared.
  std::vector<std::string> TakeReceived() {
    auto r = Received();
    Received().clear();
    return r;
  }

  static int& Slot(int i) { return AC::itemTBL[static_cast<std::size_t>(i)]; }
  static int& ItemState(int item) { return AC::itemInfo[static_cast<std::size_t>(item)]; }

  std::vector<int> SlotsPrefix(int n) const {
    return std::vector<int>(AC::itemTBL.begin(), AC::itemTBL.begin() + n);
  }
  /// Item numbers of the cells in bar order.
  std::vector<int> CellItems() const {
    std::vector<int> out;
    for (game::ItemCell* c : controller_->Cells()) out.push_back(c->m_ItemNo);
    return out;
  }
  game::ItemCell* CellOf(int item) const {
    for (game::ItemCell* c : controller_->Cells())
      if (c->m_ItemNo == item) return c;
    return nullptr;
  }
  game::ItemScrollView* Scroll() const { return bar_->Find("ScrollView")->GetComponent<game::ItemScrollView>(); }
  eng::Object* Arrows() const { return bar_->Find("ArrowObj"); }

  /// The "ItemInfo" string as stored ("" when absent).
  std::string StoredItemInfo() const { return store_->GetString("ItemInfo"); }
  /// Character `item` of the stored "ItemInfo".
  char StoredState(int item) const {
    const std::string s = StoredItemInfo();
    return static_cast<std::size_t>(item) < s.size() ? s[static_cast<std::size_t>(item)] : '?';
  }

  eng::Resources resources_;
  eng::TestPlatform platform_;
  eng::RecordingAudio audio_;
  std::unique_ptr<eng::SaveStore> store_;
  std::unique_ptr<eng::World> world_;
  eng::Object* canvas_ = nullptr;
  eng::Object* bar_ = nullptr;
  game::ItemController* controller_ = nullptr;
};

}  // namespace itemtest
