/*
 * Looks up the picture sizes of one item in a JSON resource, checking each level before going
 * deeper: the table, the first sheet's list, the row, then its four numbers. A failure at any
 * level ends in nullopt, so a caller never receives a partly filled ItemSize.
 */
#include "game/items/ItemSizeTable.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
// A size is a whole number of interface units; a negative one would flip the picture.
bool ReadSize(const nlohmann::json& row, const char* key, int& out) {
  auto it = row.find(key);
  // The JSON library keeps 120.0 as a floating-point number, so it is refused here just like text.
  if (it == row.end() || !it->is_number_integer()) return false;
  // Read as 64 bits so that the range test sees a value such as 3000000000 as it is; read straight
  // into an int it would already have changed.
  const auto v = it->get<std::int64_t>();
  if (v < 0 || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

std::optional<ItemSize> ReadItemSize(eng::Resources* resources, int item) {
  if (!resources) return std::nullopt;
  const nlohmann::json* table = resources->Json(kItemSizeTablePath);
  if (!table) return std::nullopt;  // Json() has logged why
  const nlohmann::json* list = nullptr;
  // find on a JSON value that is not an object returns end(), so a table of the wrong shape
  // reaches the error below without an exception. The test for an empty array must come before
  // [0], which does no range check.
  if (auto sheets = table->find("sheets"); sheets != table->end() && sheets->is_array() && !sheets->empty()) {
    const auto& first = (*sheets)[0];
    if (auto l = first.find("list"); l != first.end() && l->is_array()) list = &*l;
  }
  if (!list) {
    eng::log::Error("content error: {}.json: needs \"sheets\"[0].\"list\"", kItemSizeTablePath);
    return std::nullopt;
  }
  if (item < 0 || static_cast<std::size_t>(item) >= list->size()) {
    eng::log::Error("content error: {}.json: no row for item {}", kItemSizeTablePath, item);
    return std::nullopt;
  }
  const auto& row = (*list)[static_cast<std::size_t>(item)];
  ItemSize s;
  // The chain stops at the first size that fails; those already stored in s are dropped with it.
  if (!row.is_object() || !ReadSize(row, "sizex", s.sizex) || !ReadSize(row, "sizey", s.sizey) ||
      !ReadSize(row, "zoomsizex", s.zoomsizex) || !ReadSize(row, "zoomsizey", s.zoomsizey)) {
    eng::log::Error("content error: {}.json: row {} needs whole numbers 0 or more sizex, sizey, zoomsizex, zoomsizey",
                    kItemSizeTablePath, item);
    return std::nullopt;
  }
  return s;
}

}  // namespace game
