#include "game/ContentRules.h"

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Localization.h"
#include "game/core/NowLoading.h"
#include "game/items/ItemSizeTable.h"
#include "game/navigation/SetCameraPos.h"

namespace game {

namespace {

using Problems = std::vector<std::string>;

// Both spreadsheet tables keep their rows in "sheets"[0]."list".
const nlohmann::json* SheetRows(const nlohmann::json& table, Problems& problems) {
  if (!table.is_object()) {
    problems.push_back("a table is one JSON object");
    return nullptr;
  }
  auto sheets = table.find("sheets");
  if (sheets == table.end() || !sheets->is_array() || sheets->empty() || !(*sheets)[0].is_object()) {
    problems.push_back("needs \"sheets\": a list whose first entry is an object");
    return nullptr;
  }
  auto list = (*sheets)[0].find("list");
  if (list == (*sheets)[0].end() || !list->is_array() || list->empty()) {
    problems.push_back("needs \"sheets\"[0].\"list\": a list of rows");
    return nullptr;
  }
  return &*list;
}

Problems CheckCameraTable(const nlohmann::json& table) {
  Problems problems;
  const nlohmann::json* rows = SheetRows(table, problems);
  if (!rows) return problems;
  static const char* kColumns[] = {"posx",    "posy",    "posz", "rotatex", "rotatey",
                                   "rotatez", "fov",     "fov919", "fov12"};
  std::set<long long> screens;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    const std::string where = "row " + std::to_string(i);
    if (!row.is_object()) {
      problems.push_back(where + ": a row is an object");
      continue;
    }
    auto screen = row.find("screen");
    if (screen == row.end() || !screen->is_number_integer() || screen->get<long long>() <= 0) {
      problems.push_back(where + ": \"screen\" must be a screen number (a whole number above 0)");
      continue;
    }
    // Only the first row of a screen is ever read: a second one is a mistake.
    if (!screens.insert(screen->get<long long>()).second)
      problems.push_back(where + ": screen " + std::to_string(screen->get<long long>()) + " has a row already");
    for (const char* column : kColumns) {
      if (auto v = row.find(column); v != row.end() && !v->is_number())
        problems.push_back(where + " (screen " + std::to_string(screen->get<long long>()) + "): \"" + column +
                           "\" must be a number");
    }
  }
  return problems;
}

Problems CheckItemSizeTable(const nlohmann::json& table) {
  Problems problems;
  const nlohmann::json* rows = SheetRows(table, problems);
  if (!rows) return problems;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    for (const char* column : {"sizex", "sizey", "zoomsizex", "zoomsizey"}) {
      const auto v = row.is_object() ? row.find(column) : row.end();
      if (!row.is_object() || v == row.end() || !v->is_number_integer() || v->get<long long>() < 0 ||
          v->get<long long>() > 100000) {
        problems.push_back("row " + std::to_string(i) + " (item " + std::to_string(i) + "): \"" + column +
                           "\" must be a whole number from 0 to 100000");
      }
    }
  }
  return problems;
}

Problems CheckTermTable(const nlohmann::json& table) {
  Problems problems;
  if (!table.is_object()) return {"a table is one JSON object"};
  auto languages = table.find("languages");
  std::vector<std::string> codes;
  if (languages != table.end() && languages->is_array()) {
    for (const auto& c : *languages) {
      if (c.is_string() && !c.get_ref<const std::string&>().empty()) codes.push_back(c.get<std::string>());
    }
  }
  if (codes.empty() || codes.size() != languages->size()) {
    problems.push_back("needs \"languages\": a list of language codes");
    return problems;
  }
  auto terms = table.find("terms");
  if (terms == table.end() || !terms->is_object()) {
    problems.push_back("needs \"terms\": an object of terms");
    return problems;
  }
  for (const auto& [term, row] : terms->items()) {
    if (!row.is_object()) {
      problems.push_back("term \"" + term + "\" must be an object of texts by language code");
      continue;
    }
    for (const std::string& code : codes) {
      auto text = row.find(code);
      if (text == row.end() || !text->is_string() || text->get_ref<const std::string&>().empty())
        problems.push_back("term \"" + term + "\" has no \"" + code + "\" text");
    }
  }
  return problems;
}

}  // namespace

eng::ContentRequirements GameContentRequirements() {
  eng::ContentRequirements r;
  r.scenes = {"Scenes/loading", NowLoading::kMainScene};
  r.tables.emplace(std::string(SetCameraPos::kTablePath), &CheckCameraTable);
  r.tables.emplace(kItemSizeTablePath, &CheckItemSizeTable);
  r.tables.emplace(kTermTablePath, &CheckTermTable);
  return r;
}

}  // namespace game
