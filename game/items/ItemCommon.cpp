/*
 * Gives item components checked access to the item states and event flags in
 * ApplicationController's static tables, and wraps the messages that save them. Reads and state
 * changes act on the tables directly, while saving is a separate send, so several states can be
 * changed first and then written by one SaveItemInfo.
 */
#include "game/items/ItemCommon.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/ButtonFeel.h"

namespace game::items {

using AC = ApplicationController;

bool IsItemIndex(int item) { return item >= 0 && item < static_cast<int>(AC::itemInfo.size()); }

// The -1 lets callers compare states without a range check of their own; with 30 items, item 30
// yields -1 instead of reading past the table.
int ItemState(int item) { return IsItemIndex(item) ? AC::itemInfo[static_cast<std::size_t>(item)] : -1; }

bool IsSelected(int item) { return ItemState(item) == Const::ItemInfo::SELECT_ITEM; }

void SetItemState(int item, int state) {
  if (!IsItemIndex(item)) {
    eng::log::Error("item {} is no item number; its state stays unchanged", item);
    return;
  }
  AC::itemInfo[static_cast<std::size_t>(item)] = state;
}

bool IsEventSet(int eventNo) {
  // The range tests come first and short-circuit, so a bad number never reaches the index.
  return eventNo >= 0 && eventNo < static_cast<int>(AC::eventInfo.size()) &&
         AC::eventInfo[static_cast<std::size_t>(eventNo)];
}

bool MoveLocked() { return AC::onMoveLock; }

void SaveItemInfo(const eng::Component& from) { from.SendTag("ApplicationController", "SaveItemInfoProc"); }

void SaveItemSlot(const eng::Component& from, int slot) {
  from.SendTag("ApplicationController", "SaveItemTBLProc", eng::Arg(slot));
}

void SaveEvent(const eng::Component& from, int eventNo) {
  from.SendTag("ApplicationController", "SaveEventInfoProc", eng::Arg(eventNo));
}

void SendToAllTagged(const eng::Component& from, std::string_view tag, std::string_view name, const eng::Arg& arg) {
  const eng::MessageBus& bus = from.world().bus();
  for (eng::Object* o : bus.FindAllByTag(tag)) bus.Send(o, name, arg);
}

void SetLocalPos(eng::Object& obj, const eng::Vec3& pos) { obj.SetLocalPosition(pos); }

void SetRectSize(eng::Object& obj, const eng::Vec2& size) {
  if (obj.hasRect()) obj.rect().sizeDelta = size;
}

void CloseZoomBoard(eng::Component& board, bool& busy, eng::Object* closeImage) {
  if (busy) return;
  board.SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  // Set before the punch starts, so a second tap during the animation returns at the top and
  // cannot queue a second close.
  busy = true;
  PunchThen(board, closeImage, 0.5f, [&board] {
    // The send goes through the board itself, so it has to come before the destroy.
    board.SendTag("UIController", "DispMenuButtonForZoomBoard");
    board.world().Destroy(&board.object());
  });
}

}  // namespace game::items
