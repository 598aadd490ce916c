#pragma once

#include "engine/Ref.h"
#include "game/core/Board.h"
#include "game/core/Const.h"

namespace eng {
class Image;
}

namespace game {

struct ChangeItemInfo;
struct ZoomItemInfo;

/// The item zoom board (tag "ZoomItemBoard"): one item shown large over the play
/// screen. Created by the UI controller, which sends it "DispItem" at once; it
/// destroys itself when closed. Tapping the zoomed diamond ornament takes the
/// triangle button out of it; tapping the zoomed last key magnifies part of it.
///
/// Messages: DispItem (ZoomItemInfo), OnItemButton (the picture), OnCloseButton.
class ZoomItemBoard : public Board {
  ENG_COMPONENT(ZoomItemBoard, Board)
 public:
  /// The picture element (child "ItemImage").
  eng::ComponentRef<eng::Image> m_ItemImage;
  /// The close button's picture, punched when it is tapped.
  eng::ObjectRef m_CloseImageObj;
  /// Item shown; 99 (none) until DispItem.
  int m_ItemNo = Const::Item::EMPTY_SLOT;
  /// The last key has been magnified.
  bool m_OnZoom = false;

  /// Hides the game buttons behind the board ("UnDispMenuButtonForZoomBoard").
  void Start() override;

  /// Shows info.itemNo at its zoom size (zoomsizex, zoomsizey); zoomType is not consulted.
  void DispItem(const ZoomItemInfo& info);
  /// Tap on the picture: the diamond ornament turns into the triangle button
  /// (event 52); the last key is magnified once. Other items: nothing.
  void OnItemButton();
  /// Close: tap sound and punch, then the zoomed item (lowest number) goes back to
  /// GET_ITEM, frames of unselected cells hide, the game buttons come back and the
  /// board goes. A second tap while closing does nothing.
  void OnCloseButton();
  /// `before` becomes `after`: before → DELETE_ITEM, after → ZOOM_ITEM (saved); the
  /// board shows after's picture at before's size; after takes before's first slot
  /// (saved) and the cells are sent "ChangeItemImage". No slot holding before: the
  /// slot table and the cells stay as they are.
  void ChangeItemProc(const ChangeItemInfo& info);

 protected:
  void Closed() override;

 private:
  /// The caption "ItemName" shows the term "Item/<m_ItemNo>".
  void ShowName();
};

}  // namespace game
