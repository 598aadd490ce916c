#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/core/Const.h"

namespace eng {
class Image;
}

namespace game {

struct ChangeItemInfo;

/// One cell of the item bar (group tag "ItemCell"): shows one item's picture and
/// the selection frame. A tap selects the item, a second tap zooms it.
///
/// Messages: SetItemNo (int), UnDispFrameImage, UnDispFrameImageFromZoomBoard,
/// DeleteItem (int), DeleteItemPointingAtItemNo (int), ChangeItemImage,
/// ChangeTaiyoPartsImage, ReplaceItemNo (ChangeItemInfo).
class ItemCell : public eng::Component {
  ENG_COMPONENT(ItemCell, eng::Component)
 public:
  /// Picture shown when the item has no picture of its own.
  eng::PictureRef m_EmptyImage;
  /// The cell's picture element (child "ItemImage").
  eng::ComponentRef<eng::Image> m_ItemImage;
  /// The selection frame, hidden when the cell is made.
  eng::ObjectRef m_FrameImageObj;
  /// Item number shown; 99 (no item) until SetItemNo, so a bare cell matches nothing.
  int m_ItemNo = Const::Item::EMPTY_SLOT;

  /// The cell takes taps (OnItemButton) while its picture is in view. A finger that
  /// drags sideways from a cell scrolls the bar a cell per cell width moved instead,
  /// and its release then selects nothing.
  bool ReceivesTaps() const override { return true; }
  void OnPress() override;
  void OnDrag(const Pointer& pointer) override;
  void OnTap() override;
  /// A new cell starts with its frame hidden.
  void OnCreate() override;

  /// Remembers the item (the object is renamed "ItemCell<item>"); picture = its m_ItemSprite entry (m_EmptyImage when empty);
  /// picture size = sizex, sizey of its row of the item size table.
  void SetItemNo(int item);
  /// Hides the selection frame.
  void UnDispFrameImage();
  /// Hides the frame unless the cell's item is selected.
  void UnDispFrameImageFromZoomBoard();
  /// When `item` is this cell's item: its first slot becomes 99 (saved) and the cell goes.
  void DeleteItem(int item);
  /// The same as DeleteItem.
  void DeleteItemPointingAtItemNo(int item);
  /// When the cell shows beforeItemNo: it shows afterItemNo and its picture (size kept).
  void ChangeItemImage(const ChangeItemInfo& info);
  /// The same as ChangeItemImage.
  void ChangeTaiyoPartsImage(const ChangeItemInfo& info);
  /// When the cell shows beforeItemNo: it remembers afterItemNo, picture unchanged.
  void ReplaceItemNo(const ChangeItemInfo& info);

  /// The tap: ignored under onMoveLock; tap sound; GET_ITEM → selected (frame moves
  /// here), SELECT_ITEM → zoomed ("DispZoomItemBoard" with ZOOM_ITEM); else nothing more.
  void OnItemButton();

  /// Whether the cell lies inside the scroll area: outside it neither draws nor
  /// takes taps (the frame keeps its own shown/hidden state).
  void SetInView(bool inView);
  /// True while the selection frame is shown (false without a frame object).
  bool frameShown() const;

 private:
  eng::PictureRef PictureOf(int item) const;
  void SetShownItem(int item);
 private:
  std::optional<float> dragStartX_;
  bool dragged_ = false;
};

}  // namespace game
