/*
 * Checks the table that lets the script runner read the controller's static fields as text, by
 * name and optional index. kFields and the lock tables are joined by AllFields() into one expected
 * list, which serves both the start values and the comparison with the header. A new static field
 * therefore needs a row in kFields at the place of its declaration. ReadStateField answers nullopt
 * for a name or index it does not accept, and ResetProcessState has to bring all listed fields
 * back to their start text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/core/ApplicationController.h"
#include "game/core/AspectCamera.h"
#include "game/core/Localization.h"
#include "game/core/ShikakeTables.h"
#include "game/core/StateTable.h"

namespace {

using game::ReadStateField;
using AC = game::ApplicationController;

// Start values are kept as text because ReadStateField returns text, so the two compare directly.
struct FieldShape {
  const char* name;
  int length;         // 0 for a single value
  const char* start;  // text of the start value (each entry, for arrays)
};

// Every process-wide field, in declaration order, with its length and start value.
const FieldShape kFields[] = {
    {"OnAdsTest", 0, "false"},
    {"onDebugMode", 0, "false"},
    {"m_OnDispButtonArea", 0, "false"},
    {"versionNo", 0, "0"},
    {"buildNo", 0, "0"},
    {"soundOn", 0, "0"},
    {"language", 0, "0"},
    {"musicVolume", 0, "0"},
    {"effectVolume", 0, "0"},
    {"saveGameOn", 0, "0"},
    {"onAspect34", 0, "false"},
    {"onAspect919", 0, "false"},
    {"onAspect12", 0, "false"},
    {"onAspect4159", 0, "false"},
    {"onMoveLock", 0, "false"},
    {"eventInfo", 100, "false"},
    {"itemInfo", 30, "0"},
    {"itemTBL", 12, "0"},
    {"hintNo", 0, "0"},
    {"nowScreenNo", 0, "0"},
    {"beforeScreenNo", 0, "0"},
    {"moveScreenButton", 0, "0"},
    // (the lock tables are listed from their own definition, see AllFields)
    {"onGDPR", 0, "false"},
    {"onDispConsentForm", 0, "false"},
    {"riddleMoon", 4, "0"},
    {"riddleSuji3", 0, ""},
    {"seizaPos", 5, "0"},
    {"floor", 0, "0"},
};

// kFields with the lock tables in their place, after moveScreenButton.
std::vector<FieldShape> AllFields() {
  // The lock table names are kept as bare pointers, so they must be null-terminated and outlive
  // the returned list.
  std::vector<FieldShape> all;
  for (const auto& f : kFields) {
    all.push_back(f);
    // The place matters: the header test compares names in order, and the header declares the lock
    // tables right after this field.
    if (std::string_view(f.name) == "moveScreenButton")
      for (const auto& t : game::kShikakeTables) all.push_back({t.name.data(), static_cast<int>(t.length), "0"});
  }
  return all;
}

void ExpectAllAtStart() {
  for (const auto& f : AllFields()) {
    if (f.length == 0) {
      EXPECT_EQ(ReadStateField(f.name, std::nullopt), f.start) << f.name;
      // An index on a single value is refused and not ignored, so a script cannot read a plain
      // field as if it were an array.
      EXPECT_EQ(ReadStateField(f.name, 0), std::nullopt) << f.name << " is no array";
      continue;
    }
    for (int i = 0; i < f.length; ++i) EXPECT_EQ(ReadStateField(f.name, i), f.start) << f.name << "[" << i << "]";
    // For eventInfo with its 100 entries, 0 to 99 are read and 100 is refused. A table entry
    // longer or shorter than its row here fails in one of the two checks.
    EXPECT_EQ(ReadStateField(f.name, f.length), std::nullopt) << f.name << " past the end";
    EXPECT_EQ(ReadStateField(f.name, -1), std::nullopt) << f.name;
  }
}

TEST(StateTableTest, EveryFieldIsReadableWithItsExactLength) {
  // The fields are static and keep what earlier tests in the process wrote, so the start values
  // hold only after a reset.
  game::ResetProcessState();
  ExpectAllAtStart();
  EXPECT_EQ(ReadStateField("noSuchField", std::nullopt), std::nullopt);
  EXPECT_EQ(ReadStateField("", std::nullopt), std::nullopt);
  EXPECT_EQ(ReadStateField("setVersionNo", std::nullopt), std::nullopt);  // a scene setting, not state
}

// A field added to the controller but not to the table would be invisible to the
// runner: every process-wide declaration of the header must be in kFields, in order.
TEST(StateTableTest, TheTableListsEveryProcessWideFieldOfTheHeader) {
  const std::filesystem::path header =
      std::filesystem::path(OBS_CONTENT_DIR).parent_path() / "game/core/ApplicationController.h";
  std::ifstream in(header);
  ASSERT_TRUE(in) << header;
  // Takes the last word before the initialiser or the semicolon as the name, so a line such as
  // "static inline int hintNo = 0;" gives "hintNo". A field must be declared on one line, with no
  // initialiser, an empty {} or one after "=". Functions do not match, as a parenthesis follows
  // their name.
  const std::regex decl(R"(^\s*static inline [^=;{]*?\b(\w+)\s*(\{\}|=[^;]*)?;)");
  std::vector<std::string> declared;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, decl)) declared.push_back(m[1]);
    // The lock tables are declared by one expansion of their row list.
    if (line.find("OBS_SHIKAKE_TABLES(") != std::string::npos)
      for (const auto& t : game::kShikakeTables) declared.emplace_back(t.name);
  }
  std::vector<std::string> listed;
  for (const auto& f : AllFields()) listed.emplace_back(f.name);
  EXPECT_EQ(declared, listed);
}

TEST(StateTableTest, ValuesAreWrittenAsTheRunnerCompares) {
  game::ResetProcessState();
  AC::nowScreenNo = 112;
  AC::onMoveLock = true;
  AC::musicVolume = 0.25f;
  // Floats are written with at most six significant digits and without trailing zeros: a third
  // becomes 0.333333, while 0.25 stays as it is.
  AC::effectVolume = 1.f / 3.f;
  AC::riddleSuji3 = "537";
  AC::itemTBL[3] = 99;
  AC::eventInfo[99] = true;
  AC::riddleMoon = {6, 0, 3, 2};
  AC::language = -7;
  EXPECT_EQ(ReadStateField("nowScreenNo", std::nullopt), "112");
  EXPECT_EQ(ReadStateField("onMoveLock", std::nullopt), "true");
  EXPECT_EQ(ReadStateField("musicVolume", std::nullopt), "0.25");
  EXPECT_EQ(ReadStateField("effectVolume", std::nullopt), "0.333333");
  EXPECT_EQ(ReadStateField("riddleSuji3", std::nullopt), "537");
  // A string counts as one value, so its characters cannot be picked by index.
  EXPECT_EQ(ReadStateField("riddleSuji3", 0), std::nullopt);
  EXPECT_EQ(ReadStateField("itemTBL", 3), "99");
  EXPECT_EQ(ReadStateField("eventInfo", 99), "true");
  EXPECT_EQ(ReadStateField("riddleMoon", 0), "6");
  // Without an index an array is read whole, its entries joined by commas without spaces.
  EXPECT_EQ(ReadStateField("riddleMoon", std::nullopt), "6,0,3,2");
  EXPECT_EQ(ReadStateField("language", std::nullopt), "-7");
  // The language code is held by Localization and not by the controller, which is why kFields has
  // no row for it although the runner can read it.
  game::Localization::SetCurrentLanguageCode("zh-TW");
  EXPECT_EQ(ReadStateField("languageCode", std::nullopt), "zh-TW");
}

TEST(StateTableTest, ResetPutsEveryFieldBackToItsStartValue) {
  // Dirty every field through the same names the table uses.
  AC::OnAdsTest = AC::onDebugMode = AC::m_OnDispButtonArea = true;
  // The values written here and below all differ from the start values, since a field left at its
  // start value would pass even if the reset skipped it.
  AC::versionNo = AC::buildNo = AC::soundOn = AC::language = AC::saveGameOn = 5;
  AC::musicVolume = AC::effectVolume = 0.5f;
  AC::onAspect34 = AC::onAspect919 = AC::onAspect12 = AC::onAspect4159 = AC::onMoveLock = true;
  AC::eventInfo.fill(true);
  AC::itemInfo.fill(3);
  AC::itemTBL.fill(99);
  AC::hintNo = AC::nowScreenNo = AC::beforeScreenNo = AC::moveScreenButton = 4;
  for (std::size_t i = 0; i < game::kShikakeTableCount; ++i) {
    // The entries are a view of the live table, so filling it changes the controller's own state
    // and not a copy.
    auto live = game::ShikakeTableEntries(static_cast<game::ShikakeTable>(i));
    std::fill(live.begin(), live.end(), 1);
  }
  AC::riddleMoon.fill(1);
  AC::seizaPos.fill(1);
  AC::onGDPR = AC::onDispConsentForm = true;
  AC::riddleSuji3 = "357";
  AC::floor = 2;
  game::Localization::SetCurrentLanguageCode("ar");

  game::ResetProcessState();
  ExpectAllAtStart();
  EXPECT_EQ(game::Localization::currentLanguageCode(), "en");
  // The camera belongs to a world, so a pointer kept across a reset could outlive it.
  EXPECT_EQ(game::AspectCamera::backgroundCamera(), nullptr);
}

// The codes jump from 4 to 9, so they do not follow from a name's position. Names match by exact
// case, and an unknown one gives nullopt because 0 already means NO_ITEM.
TEST(StateTableTest, ItemInfoCodesByMemberName) {
  const std::pair<const char*, int> codes[] = {{"NO_ITEM", 0},  {"GET_ITEM", 1},  {"SELECT_ITEM", 2},
                                               {"PUT_ITEM", 3}, {"ZOOM_ITEM", 4}, {"DELETE_ITEM", 9}};
  for (const auto& [name, code] : codes) EXPECT_EQ(game::ItemInfoCode(name), code) << name;
  EXPECT_EQ(game::ItemInfoCode("get_item"), std::nullopt);
  EXPECT_EQ(game::ItemInfoCode("LAST_KEY"), std::nullopt);
  EXPECT_EQ(game::ItemInfoCode(""), std::nullopt);
}

}  // namespace
