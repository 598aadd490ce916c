#pragma once

#include "engine/Message.h"

namespace game {

/// Argument of the item-change messages ("ChangeItemImage", "ChangeTaiyoPartsImage",
/// "ReplaceItemNo" to the cells, "ChangeItem" to "ItemController"): one item number
/// turning into another.
struct ChangeItemInfo : eng::Record {
  ChangeItemInfo(int before, int after) : beforeItemNo(before), afterItemNo(after) {}
  /// Item number (Const::Item) being replaced.
  int beforeItemNo;
  /// Item number (Const::Item) taking its place.
  int afterItemNo;
};

}  // namespace game
