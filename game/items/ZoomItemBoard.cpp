/*
 * Shows one item large and writes what happens to it there into the shared tables itemInfo and
 * itemTBL, saving each change. DispItem sets the number on which the caption, the picture and the
 * tap behaviour depend; until then a tap on the picture does nothing. A tap may exchange the item
 * through ChangeItemProc, and closing takes it out of the zoomed state. The bar's cells are told
 * separately, through ItemController.
 */
#include "game/items/ZoomItemBoard.h"

#include <algorithm>
#include <string>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/Localize.h"
#include "game/core/StoryNumbers.h"
#include "game/items/ChangeItemInfo.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"
#include "game/items/ItemSizeTable.h"
#include "game/items/ZoomItemInfo.h"

namespace game {

using AC = ApplicationController;
using Z = ZoomItemBoard;

namespace {
// The diamond ornament's triangle button is recorded under this event.
constexpr int kDiaOkimonoEvent = story::kTriangleTakenEvent;
// Close-up of the last key: where the picture moves and how large it gets.
constexpr eng::Vec3 kLastKeyZoomPos{227, 61, 0};
constexpr eng::Vec2 kLastKeyZoomSize{1200, 1200};
}  // namespace

const eng::TypeInfo& ZoomItemBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ZoomItemBoard>(
      "ZoomItemBoard", {ENG_MSG(Z, DispItem), ENG_MSG(Z, OnItemButton), ENG_MSG(Z, OnCloseButton)},
      {ENG_FIELD(Z, m_ItemImage), ENG_FIELD(Z, m_CloseImageObj), ENG_FIELD(Z, m_ItemNo)});
  return t;
}

void ZoomItemBoard::Start() { SendTag("UIController", "UnDispMenuButtonForZoomBoard"); }

void ZoomItemBoard::ShowName() {
  if (eng::Object* name = object().FindChild("ItemName"))
    if (auto* localize = name->GetComponent<Localize>()) localize->SetTerm("Item/" + std::to_string(m_ItemNo));
}

void ZoomItemBoard::DispItem(const ZoomItemInfo& info) {
  m_ItemNo = info.itemNo;
  ShowName();
  eng::Image* image = m_ItemImage.get();
  // The number and caption are already set by now, so a board without a picture element still
  // names its item and reacts to taps by it.
  if (!image) return;
  if (const ItemController* controller = ItemController::Find(world()))
    image->m_Sprite = controller->GetItemImage(m_ItemNo);
  if (auto size = ReadItemSize(world().resources(), m_ItemNo))
    helpers::SetRectSize(&image->object(), {static_cast<float>(size->zoomsizex), static_cast<float>(size->zoomsizey)});
}

void ZoomItemBoard::OnItemButton() {
  if (m_OnButton) return;  // closing: the board is as good as gone
  // ChangeItemProc sets m_ItemNo to the triangle button, so a second tap no longer matches and the
  // event, sound and exchange happen once.
  if (m_ItemNo == Const::Item::DIA_OKIMONO) {
    helpers::SaveEvent(*this, "the triangle-button event", kDiaOkimonoEvent);
    SendTag("AudioMixerController", "PlayGetItemSound");
    ChangeItemProc(ChangeItemInfo(Const::Item::DIA_OKIMONO, Const::Item::SANKAKU_BUTTON));
  }
  // m_OnZoom keeps further taps from repeating the sound.
  if (m_ItemNo == Const::Item::LAST_KEY && !m_OnZoom) {
    m_OnZoom = true;
    SendTag("AudioMixerController", "PlaySystemButtonTapSound");
    if (eng::Image* image = m_ItemImage.get()) {
      helpers::SetLocalPos(&image->object(), kLastKeyZoomPos);
      helpers::SetRectSize(&image->object(), kLastKeyZoomSize);
    }
  }
}

// Writes the tables itself instead of sending "ChangeItem", which would leave the new item
// selected. Here it gets ZOOM_ITEM, the state that Closed looks for.
void ZoomItemBoard::ChangeItemProc(const ChangeItemInfo& info) {
  m_ItemNo = info.afterItemNo;
  ShowName();
  helpers::SetItemState(info.beforeItemNo, Const::ItemInfo::DELETE_ITEM);
  helpers::SetItemState(info.afterItemNo, Const::ItemInfo::ZOOM_ITEM);
  // One save covers both state changes.
  helpers::SaveItemInfo(*this);
  if (eng::Image* image = m_ItemImage.get())
    if (const ItemController* controller = ItemController::Find(world()))
      image->m_Sprite = controller->GetItemImage(info.afterItemNo);
  auto& tbl = AC::itemTBL;
  auto it = std::find(tbl.begin(), tbl.end(), info.beforeItemNo);
  // The states are already saved at this point; only the slot and the cells are skipped.
  if (it == tbl.end()) return;
  *it = info.afterItemNo;
  // The distance from the start is the slot index. If the table begins 4, 7, 99 and item 7 becomes
  // 12, index 1 now holds 12 and only that slot is saved.
  helpers::SaveItemSlot(*this, static_cast<int>(it - tbl.begin()));
  // Reached through the controller, not the tag: a cinema may have hidden the bar.
  if (const ItemController* controller = ItemController::Find(world()))
    for (ItemCell* cell : controller->Cells()) cell->ChangeItemImage(info);
}

void ZoomItemBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

void ZoomItemBoard::Closed() {
  auto& info = AC::itemInfo;
  // Searches by state and not by m_ItemNo: after an exchange the triangle button carries ZOOM_ITEM
  // and is the one put back. When no item has that state, nothing is written or saved.
  if (auto it = std::find(info.begin(), info.end(), Const::ItemInfo::ZOOM_ITEM); it != info.end()) {
    *it = Const::ItemInfo::GET_ITEM;
    helpers::SaveItemInfo(*this);
  }
  // Follows the state change, so a cell that looks at its item's state no longer finds ZOOM_ITEM
  // there.
  if (const ItemController* controller = ItemController::Find(world()))
    for (ItemCell* cell : controller->Cells()) cell->UnDispFrameImageFromZoomBoard();
  SendTag("UIController", "DispMenuButtonForZoomBoard");
  // The base call ends the board, so the cells and the menu buttons are dealt with before it.
  Board::Closed();
}

}  // namespace game
