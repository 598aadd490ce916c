// Checks the real content of screen navigation: every screen template builds,
// every screen number that an arrow, tap area or scripted change leads to has a
// template, every screen has a camera row, and tap areas are named by their target.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/TypeInfo.h"
#include "game/Game.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadContentJson(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

// Screen numbers named by the navigation settings of one component.
void CollectTargets(const nlohmann::json& comp, std::set<int>& out) {
  static const char* kKeys[] = {"m_LeftScreenNo",         "m_RightScreenNo",       "m_BackScreenNo",
                                "m_EventBackScreenNo",    "m_OnMoveEndChangeScreenNo", "m_OnSwitchScreenNo",
                                "m_OnSwitchBeforeEventScreenNo", "m_ChangeScreenNo", "m_ChangeScreenNo2",
                                "m_ChangeScreenNo3",      "m_UseItemScreenNo",     "m_EventScreenNo",
                                // the pick-up, use-item and key areas move on to a screen too
                                "m_MoveScreenNo",         "m_UnlockScreenNo"};
  for (const char* k : kKeys)
    if (auto it = comp.find(k); it != comp.end() && it->is_number_integer() && it->get<int>() != 0)
      out.insert(it->get<int>());
  const std::string type = comp.value("type", "");
  if ((type == "ScreenButton" || type == "BackButton") && comp.contains("m_ScreenNo") &&
      comp["m_ScreenNo"].is_number_integer() && comp["m_ScreenNo"].get<int>() != 0)
    out.insert(comp["m_ScreenNo"].get<int>());
}

// Tap areas are found by target (scripts, the editor): a ScreenButton leading to a
// screen 100..999 is named "ScreenButton" plus that number.
void CheckScreenButtonName(const nlohmann::json& obj, const nlohmann::json& comp, const fs::path& file) {
  if (comp.value("type", "") != "ScreenButton") return;
  const auto no = comp.find("m_ScreenNo");
  if (no == comp.end() || !no->is_number_integer()) return;
  const int n = no->get<int>();
  if (n < 100 || n > 999) return;
  EXPECT_EQ(obj.value("name", ""), "ScreenButton" + std::to_string(n)) << file;
}

void Walk(const nlohmann::json& obj, std::set<int>& out, const fs::path& file) {
  if (!obj.is_object()) return;
  if (auto c = obj.find("components"); c != obj.end() && c->is_array())
    for (const auto& comp : *c) {
      CollectTargets(comp, out);
      CheckScreenButtonName(obj, comp, file);
    }
  if (auto k = obj.find("children"); k != obj.end() && k->is_array())
    for (const auto& child : *k) Walk(child, out, file);
}

TEST(SliceContent, ScreensReachOnlyExistingScreensWithCameraRows) {
  const fs::path root = OBS_CONTENT_DIR;
  std::set<int> screens;
  std::set<int> targets;
  for (const auto& e : fs::directory_iterator(root / "Screen")) {
    const std::string stem = e.path().stem().string();
    if (e.path().extension() != ".json" || stem.rfind("Screen", 0) != 0) continue;
    const int no = std::stoi(stem.substr(6));
    screens.insert(no);
    const auto j = ReadContentJson(e.path());
    ASSERT_FALSE(j.is_discarded()) << e.path();
    Walk(j, targets, e.path());
  }
  ASSERT_TRUE(screens.contains(100));
  for (int t : targets) EXPECT_TRUE(screens.contains(t)) << "no template for screen " << t;

  const auto table = ReadContentJson(root / "Data" / "RoomCameraPos.json");
  ASSERT_FALSE(table.is_discarded());
  std::set<int> rows;
  for (const auto& row : table["sheets"][0]["list"]) rows.insert(row["screen"].get<int>());
  EXPECT_TRUE(rows.contains(1));
  EXPECT_TRUE(rows.contains(9));
  for (int s : screens) EXPECT_TRUE(rows.contains(s)) << "no camera row for screen " << s;
}

TEST(SliceContent, NavigationTemplatesBuild) {
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  eng::Resources res(OBS_CONTENT_DIR);
  for (const auto& err : res.ValidateAll()) {
    const bool mine = err.file.rfind("Screen/", 0) == 0 || err.file.rfind("Room/", 0) == 0 ||
                      err.file.rfind("UI/MoveButtons", 0) == 0;
    EXPECT_FALSE(mine) << err.ToString();
  }
}

}  // namespace
