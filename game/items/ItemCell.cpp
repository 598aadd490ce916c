/*
 * Draws one item of the bar and turns touches on it into selecting, zooming or scrolling. The cell
 * holds only its item number; the item's state and slot live in ApplicationController's shared
 * tables, so changes made here are written there and then saved. ItemController creates the cells
 * and calls them directly to delete or change an item, and each cell ignores calls whose number is
 * not its own. A touch passes through OnPress, OnDrag and OnTap, which share the drag fields to
 * tell a scroll from a tap.
 */
#include "game/items/ItemCell.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/items/ChangeItemInfo.h"
#include "game/core/GameHelpers.h"
#include "game/items/ItemController.h"
#include "game/items/ItemScrollView.h"
#include "game/items/ItemSizeTable.h"
#include "game/items/ZoomItemInfo.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& ItemCell::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ItemCell>(
      "ItemCell",
      {
          ENG_MSG(ItemCell, SetItemNo),
          ENG_MSG(ItemCell, UnDispFrameImage),
          ENG_MSG(ItemCell, UnDispFrameImageFromZoomBoard),
          ENG_MSG(ItemCell, DeleteItem),
          ENG_MSG(ItemCell, DeleteItemPointingAtItemNo),
          ENG_MSG(ItemCell, ChangeItemImage),
          ENG_MSG(ItemCell, ChangeTaiyoPartsImage),
          ENG_MSG(ItemCell, ReplaceItemNo),
          ENG_MSG(ItemCell, OnItemButton),
      },
      {ENG_FIELD(ItemCell, m_EmptyImage), ENG_FIELD(ItemCell, m_ItemImage), ENG_FIELD(ItemCell, m_FrameImageObj),
       ENG_FIELD(ItemCell, m_ItemNo)});
  return t;
}

void ItemCell::OnCreate() { UnDispFrameImage(); }

void ItemCell::SetShownItem(int item) {
  m_ItemNo = item;
  // Named by its item, so that scripts and logs can tell the cells apart.
  object().SetName("ItemCell" + std::to_string(item));
}

eng::PictureRef ItemCell::PictureOf(int item) const {
  eng::PictureRef pic;
  // Without a controller the reference stays empty, so the cell falls back to m_EmptyImage just as
  // it does for an item with no picture.
  if (const ItemController* controller = ItemController::Find(world())) pic = controller->GetItemImage(item);
  return pic.empty() ? m_EmptyImage : pic;
}

void ItemCell::SetItemNo(int item) {
  SetShownItem(item);
  eng::Image* image = m_ItemImage.get();
  if (!image) return;
  image->m_Sprite = PictureOf(item);
  // An item with no row in the size table leaves the picture at the size it already has.
  if (auto size = ReadItemSize(world().resources(), item))
    helpers::SetRectSize(&image->object(), {static_cast<float>(size->sizex), static_cast<float>(size->sizey)});
}

void ItemCell::UnDispFrameImage() {
  if (eng::Object* frame = m_FrameImageObj.get()) frame->SetActive(false);
}

void ItemCell::UnDispFrameImageFromZoomBoard() {
  if (!helpers::IsItemSelected(*this, "m_ItemNo", m_ItemNo)) UnDispFrameImage();
}

bool ItemCell::frameShown() const {
  const eng::Object* frame = m_FrameImageObj.get();
  return frame && frame->activeSelf();
}

// Clears the slot without moving the others: with slots 4, 7, 9, deleting 7 leaves 4, 99, 9 and
// saves slot 1 alone. The gap stays until ItemController packs the table for the next new item.
void ItemCell::DeleteItem(int item) {
  if (item != m_ItemNo) return;
  auto& tbl = AC::itemTBL;
  if (auto it = std::find(tbl.begin(), tbl.end(), item); it != tbl.end()) {
    *it = Const::Item::EMPTY_SLOT;
    helpers::SaveItemSlot(*this, static_cast<int>(it - tbl.begin()));
  }
  world().Destroy(&object());
  // The cells behind close up at once.
  if (ItemController* controller = ItemController::Find(world())) controller->RefreshLayout();
}

void ItemCell::DeleteItemPointingAtItemNo(int item) { DeleteItem(item); }

void ItemCell::ChangeItemImage(const ChangeItemInfo& info) {
  if (info.beforeItemNo != m_ItemNo) return;
  SetShownItem(info.afterItemNo);
  // The number has to change first, because the picture is looked up from the new m_ItemNo.
  if (eng::Image* image = m_ItemImage.get()) image->m_Sprite = PictureOf(m_ItemNo);
}

void ItemCell::ChangeTaiyoPartsImage(const ChangeItemInfo& info) { ChangeItemImage(info); }

void ItemCell::ReplaceItemNo(const ChangeItemInfo& info) {
  if (info.beforeItemNo == m_ItemNo) SetShownItem(info.afterItemNo);
}

void ItemCell::OnItemButton() {
  if (helpers::MoveLocked()) return;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  const int state = helpers::ItemState(m_ItemNo);
  if (state == Const::ItemInfo::GET_ITEM) {
    // Runs before this cell's own frame is shown, since the group includes this cell and the
    // message would hide the frame again.
    helpers::SendToAllTagged(*this, "ItemCell", "UnDispFrameImage");
    // Puts any other selected item of the bar back to GET_ITEM, so that one selection remains. The
    // save comes after both changes and so records the old and new selection together.
    for (int other : AC::itemTBL)
      if (other != m_ItemNo && helpers::ItemState(other) == Const::ItemInfo::SELECT_ITEM)
        helpers::SetItemState(other, Const::ItemInfo::GET_ITEM);
    if (eng::Object* frame = m_FrameImageObj.get()) frame->SetActive(true);
    helpers::SetItemState(m_ItemNo, Const::ItemInfo::SELECT_ITEM);
    helpers::SaveItemInfo(*this);
  } else if (state == Const::ItemInfo::SELECT_ITEM) {
    // An item still marked as zoomed goes back to GET_ITEM before this one takes the state, so the
    // bar holds one zoomed item at most.
    for (int other : AC::itemTBL)
      if (helpers::ItemState(other) == Const::ItemInfo::ZOOM_ITEM) helpers::SetItemState(other, Const::ItemInfo::GET_ITEM);
    helpers::SetItemState(m_ItemNo, Const::ItemInfo::ZOOM_ITEM);
    helpers::SaveItemInfo(*this);
    const ZoomItemInfo info(m_ItemNo, Const::ZoomItemType::ZOOM_ITEM);
    SendTag("UIController", "DispZoomItemBoard", info);
  }
}

// Switches the images rather than the objects, so a frame scrolled out and back in is still shown
// or hidden as before.
void ItemCell::SetInView(bool inView) {
  if (auto* own = object().GetComponent<eng::Image>()) own->m_Enabled = inView;
  if (eng::Image* image = m_ItemImage.get()) image->m_Enabled = inView;
  if (eng::Object* frame = m_FrameImageObj.get())
    if (auto* frameImage = frame->GetComponent<eng::Image>()) frameImage->m_Enabled = inView;
}

void ItemCell::OnPress() {
  dragStartX_.reset();
  dragged_ = false;
}

void ItemCell::OnDrag(const Pointer& pointer) {
  if (!dragStartX_) {
    dragStartX_ = pointer.position.x;  // the press itself
    return;
  }
  ItemScrollView* view = nullptr;
  // The nearest ancestor with an ItemScrollView is the bar; a cell placed outside one does not
  // scroll.
  for (eng::Object* o = object().parent(); o && !view; o = o->parent()) view = o->GetComponent<ItemScrollView>();
  if (!view) return;
  auto area = eng::ui::ScreenRect(view->object(), pointer.screenW, pointer.screenH);
  if (!area || area->w <= 0) return;
  const float step = area->w / static_cast<float>(ItemController::VisibleSlotCount());
  // Rounding makes a cell count as crossed at half its width. With an area 600 wide and 6 slots a
  // step is 100: a move of -160 gives -2, so the bar scrolls right twice, and the start point
  // shifts by -200 to leave +40 for the next drag event.
  const int cells = static_cast<int>(std::lround((pointer.position.x - *dragStartX_) / step));
  if (cells == 0) return;
  // Set only once a whole step has been counted, so a slight wobble of the finger still ends as a
  // tap.
  dragged_ = true;
  // Content follows the finger: dragging left brings later cells in.
  for (int i = 0; i < std::abs(cells); ++i) {
    if (cells < 0) {
      view->ScrollRight();
    } else {
      view->ScrollLeft();
    }
  }
  *dragStartX_ += static_cast<float>(cells) * step;
}

void ItemCell::OnTap() {
  if (dragged_) {
    dragged_ = false;
    return;
  }
  OnItemButton();
}

}  // namespace game
