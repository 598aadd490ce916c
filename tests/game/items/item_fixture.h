#pragma once

// Shared set-up of the item tests: a world on the real content with an in-memory
// store, the real ApplicationController (it does the saving), the real item bar
// template with an ItemController wired to it, and recorders standing in for the
// controllers the items talk to (UI, sound, panel wall, room).

#include "support/log_capture.h"
#include "support/send_recorder.h"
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
    world_ = std::make_unique<eng::World>(&resources_);
    recorder_ = std::make_unique<testsupport::SendRecorder>(*world_);
    recorder_->FormatRecord<game::ZoomItemInfo>(
        [](const game::ZoomItemInfo& i) { return std::to_string(i.itemNo) + "," + std::to_string(i.zoomType); });
    world_->platform = &platform_;
    world_->store = store_.get();
    world_->audio = &audio_;

    eng::Object* ac = world_->CreateObject("ApplicationController");
    ac->SetTag("ApplicationController");
    ac->AddComponent<AC>();
    for (const char* tag : {"UIController", "AudioMixerController", "PanelWall", "RoomController"}) {
      recorder_->StandIn(tag);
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
    recorder_->entries().clear();
    audio_.TakePlayed();
  }

  ~ItemWorldTest() override { world_.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world_->Step(1.f / 60.f);
      world_->EndFrame();
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  /// What the stand-ins received since the last call ("<tag>:<message>[ arg][ [probe]]"), then cleared.
  std::vector<std::string> TakeReceived() {
    auto r = recorder_->entries();
    recorder_->entries().clear();
    return r;
  }
  /// Appended to every entry as " [text]": the state seen when the message arrives.
  void Probe(std::function<std::string()> probe) { recorder_->SetProbe(std::move(probe)); }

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
  std::unique_ptr<testsupport::SendRecorder> recorder_;
  std::unique_ptr<eng::World> world_;
  eng::Object* canvas_ = nullptr;
  eng::Object* bar_ = nullptr;
  game::ItemController* controller_ = nullptr;
};

}  // namespace itemtest
