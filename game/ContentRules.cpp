/*
 * Defines what the content folder must hold: two scenes and three JSON tables, with each table
 * path paired with a function that checks its shape. A check takes the parsed table and returns a
 * list of problem texts, empty when the table passes. The camera and item-size checks get their
 * rows through SheetRows and stop when it returns null, while the term check reads a different
 * layout. Bad rows and terms are collected rather than ending the check, so one run can report
 * many mistakes.
 */
#include "game/ContentRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/core/Const.h"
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
  // The tests run left to right, so [0] is reached only on an array with an entry; indexing an
  // empty const array would be undefined.
  if (sheets == table.end() || !sheets->is_array() || sheets->empty() || !(*sheets)[0].is_object()) {
    problems.push_back("needs \"sheets\": a list whose first entry is an object");
    return nullptr;
  }
  auto list = (*sheets)[0].find("list");
  // An empty list is a problem too, so a caller that gets a pointer has at least one row.
  if (list == (*sheets)[0].end() || !list->is_array() || list->empty()) {
    problems.push_back("needs \"sheets\"[0].\"list\": a list of rows");
    return nullptr;
  }
  // Points into the caller's table, so it is valid only while that table lives unchanged.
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
    // A value written as 3.0 is stored as a float and refused, as are 0 and negative numbers.
    if (screen == row.end() || !screen->is_number_integer() || screen->get<long long>() <= 0) {
      problems.push_back(where + ": \"screen\" must be a screen number (a whole number above 0)");
      // The checks below put the screen number in their messages, so a row without a usable one is
      // left here.
      continue;
    }
    // Only the first row of a screen is ever read: a second one is a mistake.
    if (!screens.insert(screen->get<long long>()).second)
      problems.push_back(where + ": screen " + std::to_string(screen->get<long long>()) + " has a row already");
    // A missing column is accepted; only one that is present with a non-number, such as "60" in
    // quotes, is reported.
    for (const char* column : kColumns) {
      if (auto v = row.find(column); v != row.end() && !v->is_number())
        problems.push_back(where + " (screen " + std::to_string(screen->get<long long>()) + "): \"" + column +
                           "\" must be a number");
    }
  }
  return problems;
}

// An item's number is its row index, so row 4 describes item 4 and inserting a row shifts the
// items after it. All four columns are required, and a row that is no object is reported once per
// column.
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

// The term table has one column per language the game offers, in the order of the
// language codes, and every term a text in each: a gap would show a player the term.
Problems CheckTermTable(const nlohmann::json& table) {
  Problems problems;
  if (!table.is_object()) return {"a table is one JSON object"};
  std::vector<std::string> codes;
  for (int l = 0; l < Const::Language::COUNT; ++l) codes.emplace_back(Localization::CodeFor(l));
  auto languages = table.find("languages");
  // Array equality includes order, so the right codes in another order fail too. The terms are
  // still checked after this problem.
  if (languages == table.end() || *languages != nlohmann::json(codes))
    problems.push_back("needs \"languages\": " + nlohmann::json(codes).dump() + ", the game's language codes in order");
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
    // Goes by the game's own codes, not the file's "languages", so the result for a term does not
    // depend on that list.
    for (const std::string& code : codes) {
      auto text = row.find(code);
      if (text == row.end() || !text->is_string() || text->get_ref<const std::string&>().empty())
        problems.push_back("term \"" + term + "\" has no \"" + code + "\" text");
    }
    // The reverse direction: catches mistyped or extra codes, which the loop above cannot see.
    for (const auto& [code, text] : row.items())
      if (std::find(codes.begin(), codes.end(), code) == codes.end())
        problems.push_back("term \"" + term + "\" has a text for \"" + code + "\", which is no language of the game");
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
