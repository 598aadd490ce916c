#pragma once

#include <optional>

namespace eng {
class Resources;
}

namespace game {

/// One row of the item size table "Data/RoomItemSize", interface units.
struct ItemSize {
  /// Width of the item's picture in a cell of the item bar.
  int sizex = 0;
  /// Height of the item's picture in a cell of the item bar.
  int sizey = 0;
  /// Width of the picture on the item zoom board.
  int zoomsizex = 0;
  /// Height of the picture on the item zoom board.
  int zoomsizey = 0;
};

/// Resource path of the item size table.
inline constexpr const char* kItemSizeTablePath = "Data/RoomItemSize";

/// Row `item` of the first sheet of "Data/RoomItemSize" (rows are in item-number
/// order), read afresh on every call. nullopt, logged as a content error, when the
/// resources are missing, the table is missing or malformed, it has no such row, or
/// the row lacks one of the four sizes or holds a non-integer or negative one:
/// callers then keep the picture's current size.
std::optional<ItemSize> ReadItemSize(eng::Resources* resources, int item);

}  // namespace game
