#pragma once

#include "engine/Message.h"

namespace game {

/// Argument of "DispZoomItemBoard" (to "UIController") and "DispItem" (to the item
/// zoom board): which item to show and why the board opens.
struct ZoomItemInfo : eng::Record {
  ZoomItemInfo(int item, int type) : itemNo(item), zoomType(type) {}
  /// Item number (Const::Item) to show.
  int itemNo;
  /// Const::ZoomItemType: GET_ITEM (0) for a newly taken item, ZOOM_ITEM (1) when the
  /// player zooms the selected item. The board shows the same in both cases.
  int zoomType;
};

}  // namespace game
