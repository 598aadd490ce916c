/*
 * Owns the item bar: it builds the cells from the shared slot table and carries out getting,
 * putting, deleting and changing items. Each operation updates the item's state in
 * ApplicationController, then the slot table, then the cells, and saves under a FlushGroup so that
 * state and slots are stored together. InitItemProc rebuilds the whole bar from the table, while
 * later operations add, remove or repaint single cells. Arrows and layout follow from the slots
 * and cells, so they are refreshed after those have changed.
 */
#include "game/items/ItemController.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/items/ChangeItemInfo.h"
#include "game/items/ItemCell.h"
#include "game/core/GameHelpers.h"
#include "game/items/ItemScrollView.h"
#include "game/items/ZoomItemInfo.h"

namespace game {

using AC = ApplicationController;
using IC = ItemController;
constexpr int kEmpty = Const::Item::EMPTY_SLOT;

const eng::TypeInfo& ItemController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ItemController>(
      "ItemController",
      {
          ENG_MSG(IC, InitItemProc),
          ENG_MSG(IC, GetItem),
          ENG_MSG(IC, GetAgainItem),
          ENG_MSG(IC, PutItem),
          ENG_MSG(IC, DeleteItem),
          ENG_MSG(IC, SetActiveItemSlot),
          ENG_MSG(IC, ChangeItemTaiyoParts),
          ENG_MSG(IC, SetActiveArrowObj),
          ENG_MSG(IC, ChangeItem),
      },
      {ENG_FIELD(IC, m_GrpItemSlotObj), ENG_FIELD(IC, m_ArrowObj), ENG_FIELD(IC, m_ItemCellPrefab),
       ENG_FIELD(IC, m_ItemCellContentObj), ENG_FIELD(IC, m_ItemScrollViewRT), ENG_FIELD(IC, m_ItemSprite),
       ENG_FIELD(IC, m_AudioSource)});
  return t;
}

// Returns null when no object carries the tag or it lacks the component; the cells check for this
// before using the result.
ItemController* ItemController::Find(const eng::World& world) {
  eng::Object* o = world.bus().FindByTag("ItemController");
  return o ? o->GetComponent<ItemController>() : nullptr;
}

int ItemController::VisibleSlotCount() {
  if (AC::onAspect34) return 8;
  if (AC::onAspect4159) return 7;
  return 6;
}

void ItemController::OnCreate() {
  // Pads a short picture list with empty references, for which the cells show their own empty
  // image.
  if (m_ItemSprite.size() < kItemSpriteCount) m_ItemSprite.resize(kItemSpriteCount);
  if (world().audio) audioSource_ = world().audio->CreateSource();
}

void ItemController::OnDestroy() {
  // Zero means that no source was created, so there is nothing to destroy; resetting the field
  // afterwards keeps the old handle from being used again.
  if (world().audio && audioSource_ != 0) world().audio->DestroySource(audioSource_);
  audioSource_ = 0;
}

// --- building the bar ------------------------------------------------------------

void ItemController::InitItemProc() {
  if (eng::Object* grp = m_GrpItemSlotObj.get()) grp->SetActive(true);

  // The width goes with VisibleSlotCount: 600 for 6 slots and 800 for 8 give 100 per cell, and 730
  // for 7 about 104. The arrows sit just outside the half width, for example 305 against 300, so
  // these numbers must change together.
  eng::Vec2 area{600, 100};
  float arrowX = 305;
  if (AC::onAspect34) {
    area = {800, 100};
    arrowX = 410;
  } else if (AC::onAspect4159) {
    area = {730, 110};
    arrowX = 380;
  }
  if (eng::Object* view = m_ItemScrollViewRT.get()) helpers::SetRectSize(view, area);
  if (eng::Object* arrows = m_ArrowObj.get()) {
    if (eng::Object* r = arrows->FindChild("Robj")) helpers::SetLocalPos(r, {arrowX, 0, 0});
    if (eng::Object* l = arrows->FindChild("Lobj")) helpers::SetLocalPos(l, {-arrowX, 0, 0});
  }

  if (eng::Object* content = m_ItemCellContentObj.get()) {
    // Removing the old cells first lets this message run again without showing items twice.
    for (eng::Object* child : content->Children()) world().Destroy(child);
  } else {
    eng::log::Error("ItemController: m_ItemCellContentObj is not set; the item bar stays empty");
  }
  SetActiveArrowObj(false);

  if (eng::Object* view = m_ItemScrollViewRT.get())
    if (auto* scroll = view->GetComponent<ItemScrollView>()) scroll->ResetScroll();
  for (int item : AC::itemTBL) {
    // Gaps in the table are skipped, so the cells stand side by side in slot order even when empty
    // slots lie between them.
    if (item == kEmpty) continue;
    if (!helpers::IsItemIndex(item)) {
      eng::log::Error("ItemController: slot holds {}, no item number; no cell made", item);
      continue;
    }
    MakeCell(item);
  }
  // Decides from the filled slots and so may turn the arrows, hidden above, back on.
  SetDispArrow();
  RefreshLayout();
}

ItemCell* ItemController::MakeCell(int item) {
  eng::Object* content = m_ItemCellContentObj.get();
  if (!content) return nullptr;
  eng::Object* obj = world().Instantiate(m_ItemCellPrefab.path, content);
  if (!obj) return nullptr;  // Instantiate logged the content error
  auto* cell = obj->GetComponent<ItemCell>();
  if (!cell) {
    eng::log::Error("content error: {}: the item cell template has no ItemCell", m_ItemCellPrefab.path);
    // The useless object is removed so that it does not stay among the bar's children.
    world().Destroy(obj);
    return nullptr;
  }
  // Called directly: the bar may be hidden, and sends skip inactive objects.
  cell->SetItemNo(item);
  return cell;
}

std::vector<ItemCell*> ItemController::Cells() const {
  std::vector<ItemCell*> out;
  eng::Object* content = m_ItemCellContentObj.get();
  if (!content) return out;
  for (eng::Object* child : content->Children()) {
    // A destroyed cell can still be listed among the children, so it is left out here to keep it
    // from being handled again.
    if (child->destroyed()) continue;
    if (auto* cell = child->GetComponent<ItemCell>()) out.push_back(cell);
  }
  return out;
}

void ItemController::RefreshLayout() {
  eng::Object* view = m_ItemScrollViewRT.get();
  if (!view) return;
  if (auto* scroll = view->GetComponent<ItemScrollView>()) scroll->Layout();
}

// --- getting, putting and deleting ---------------------------------------------------

void ItemController::GetItem(int item) {
  if (!helpers::IsItemIndex(item)) {
    eng::log::Error("GetItem: {} is no item number", item);
    return;
  }
  // Sound is optional: with it off, or without an audio source, the pickup goes on unchanged. The
  // volume is set on each play, so a changed setting applies to the next pickup.
  if (AC::soundOn != Const::Sound::SOUND_OFF && world().audio && audioSource_ != 0) {
    world().audio->SetSourceVolume(audioSource_, AC::effectVolume);
    world().audio->PlaySource(audioSource_, m_AudioSource.path, false);
  }
  SendTag("RoomController", "UnDispGetItemObj", eng::Arg(item));
  // The item is recorded and has its cell before the zoom board is asked to show it.
  GetItemProc(item);
  const ZoomItemInfo info(item, Const::ZoomItemType::GET_ITEM);
  SendTag("UIController", "DispZoomItemBoard", info);
}

void ItemController::GetAgainItem(int item) {
  if (!helpers::IsItemIndex(item)) {
    eng::log::Error("GetAgainItem: {} is no item number", item);
    return;
  }
  // Does the same bookkeeping as GetItem but without the sound, the message to the room or the
  // zoom board.
  GetItemProc(item);
}

void ItemController::GetItemProc(int item) {
  // The state and the slot are one change: saved in one commit, a kill keeps both or neither.
  eng::SaveStore::FlushGroup oneSave(world().store);
  helpers::SetItemState(item, Const::ItemInfo::GET_ITEM);
  helpers::SaveItemInfo(*this);
  SetItemTBL(item);
  SetDispArrow();
}

void ItemController::SetItemTBL(int item) {
  auto& tbl = AC::itemTBL;
  // A second slot for an item already in the bar would leave a cell behind when it
  // is deleted (only the first slot holding it is cleared), so it gets none.
  if (std::find(tbl.begin(), tbl.end(), item) != tbl.end()) {
    eng::log::Warn("item {} is in the item bar already; no second slot", item);
    return;
  }
  // Closes the gaps in place and keeps the order: 3, 99, 7, 99 becomes 3, 7, 99, 99 with packed at
  // 2, so the new item goes into slot 2. Writing into the table while reading it works because
  // packed never runs ahead of the read position.
  std::size_t packed = 0;
  for (int v : tbl)
    if (v != kEmpty) tbl[packed++] = v;
  for (std::size_t i = packed; i < tbl.size(); ++i) tbl[i] = kEmpty;
  if (packed == tbl.size()) return;  // all twelve taken: the state is recorded, no cell
  tbl[packed] = item;
  MakeCell(item);
  RefreshLayout();
  // Packing may have moved several items, so the whole table is saved here, not just the new slot.
  SaveItemField();
}

void ItemController::SaveItemField() {
  eng::SaveStore* s = world().store;
  if (!s) {
    eng::log::Error("ItemController: no save store; the item slots are not saved");
    return;
  }
  for (std::size_t i = 0; i < AC::itemTBL.size(); ++i)
    s->SetInt(Const::PlayerPrefsKey::ItemSlot[i], AC::itemTBL[i]);
  s->Flush();
}

void ItemController::RemoveItem(int item, int state) {
  eng::SaveStore::FlushGroup oneSave(world().store);
  helpers::SetItemState(item, state);
  helpers::SaveItemInfo(*this);
  // The matching cell empties the slot and destroys itself. Cells() returns a separate list, so
  // the loop does not walk the child list while cells are going.
  for (ItemCell* cell : Cells()) cell->DeleteItem(item);
  // Counts filled slots, so it has to follow the loop that empties them.
  SetDispArrow();
  RefreshLayout();
}

void ItemController::PutItem(int item) {
  if (!helpers::IsItemIndex(item)) {
    eng::log::Error("PutItem: {} is no item number", item);
    return;
  }
  // Differs from DeleteItem only in the state recorded, which keeps an item that was put somewhere
  // distinct from one that is gone.
  RemoveItem(item, Const::ItemInfo::PUT_ITEM);
}

void ItemController::DeleteItem(int item) {
  if (!helpers::IsItemIndex(item)) {
    eng::log::Error("DeleteItem: {} is no item number", item);
    return;
  }
  RemoveItem(item, Const::ItemInfo::DELETE_ITEM);
}

// --- showing ------------------------------------------------------------------------

void ItemController::SetActiveItemSlot(bool on) {
  if (eng::Object* grp = m_GrpItemSlotObj.get()) grp->SetActive(on);
}

void ItemController::SetActiveArrowObj(bool on) {
  if (eng::Object* arrows = m_ArrowObj.get()) arrows->SetActive(on);
}

void ItemController::SetDispArrow() {
  const auto taken = std::count_if(AC::itemTBL.begin(), AC::itemTBL.end(), [](int v) { return v != kEmpty; });
  // Arrows appear only when something lies out of view: with 6 visible slots, 6 items show none
  // and a seventh brings them up.
  SetActiveArrowObj(taken > VisibleSlotCount());
}

eng::PictureRef ItemController::GetItemImage(int item) const {
  if (item < 0 || static_cast<std::size_t>(item) >= m_ItemSprite.size()) return {};
  return m_ItemSprite[static_cast<std::size_t>(item)];
}

// --- changing one item into another ------------------------------------------------------

bool ItemController::ReplaceInBar(const ChangeItemInfo& info) {
  eng::SaveStore::FlushGroup oneSave(world().store);
  helpers::SetItemState(info.beforeItemNo, Const::ItemInfo::DELETE_ITEM);
  helpers::SetItemState(info.afterItemNo, Const::ItemInfo::SELECT_ITEM);
  helpers::SaveItemInfo(*this);
  auto& tbl = AC::itemTBL;
  auto it = std::find(tbl.begin(), tbl.end(), info.beforeItemNo);
  // False tells the callers that no slot held the old item, so they leave the cells alone; the two
  // state changes above stand all the same.
  if (it == tbl.end()) return false;
  *it = info.afterItemNo;
  // The new item takes over the old one's slot and nothing else moves, so saving that one slot is
  // enough.
  helpers::SaveItemSlot(*this, static_cast<int>(it - tbl.begin()));
  return true;
}

void ItemController::ChangeItemTaiyoParts() {
  const ChangeItemInfo info(Const::Item::SANKAKU_BUTTON, Const::Item::SANKAKU_BUTTON_1KO);
  if (!ReplaceInBar(info)) return;
  for (ItemCell* cell : Cells()) cell->ChangeTaiyoPartsImage(info);
}

void ItemController::ChangeItem(const ChangeItemInfo& info) {
  // Both numbers are checked before anything changes, so a bad pair cannot delete the old item
  // without giving the new one.
  if (!helpers::IsItemIndex(info.beforeItemNo) || !helpers::IsItemIndex(info.afterItemNo)) {
    eng::log::Error("ChangeItem: {} -> {} is no pair of item numbers", info.beforeItemNo, info.afterItemNo);
    return;
  }
  if (!ReplaceInBar(info)) return;
  // Cells still carry the old number at this point, and that is how the right one recognises the
  // change.
  for (ItemCell* cell : Cells()) cell->ChangeItemImage(info);
}

}  // namespace game
