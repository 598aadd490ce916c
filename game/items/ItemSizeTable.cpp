#include "game/items/ItemSizeTable.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace game {

namespace {
bool ReadInt(const nlohmann::json& row, const char* key, int& out) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_number_integer()) return false;
  out = it->get<int>();
  return true;
}
}  // namespace

std::optional<ItemSize> ReadItemSize(eng::Resources* resources, int item) {
  if (!resources) return std::nullopt;
  const nlohmann::json* table = resources->Json(kItemSizeTablePath);
  if (!table) return std::nullopt;  // Json() has logged why
  const nlohmann::json* list = nullptr;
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
  if (!row.is_object() || !ReadInt(row, "sizex", s.sizex) || !ReadInt(row, "sizey", s.sizey) ||
      !ReadInt(row, "zoomsizex", s.zoomsizex) || !ReadInt(row, "zoomsizey", s.zoomsizey)) {
    eng::log::Error("content error: {}.json: row {} needs integers sizex, sizey, zoomsizex, zoomsizey",
                    kItemSizeTablePath, item);
    return std::nullopt;
  }
  return s;
}

}  // namespace game
