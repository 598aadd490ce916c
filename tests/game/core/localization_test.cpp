// The term table and the texts that follow the language: every term in every
// language, every term content names, and re-localisation the moment the code changes.
#include "game/core/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "core_fixture.h"
#include "engine/Ui.h"
#include "game/core/Const.h"
#include "game/core/Localize.h"
#include "support/temp_dir.h"

namespace {

using game::Localization;

nlohmann::json ReadContent(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str(), nullptr, false, true);
}

const nlohmann::json& Table() {
  static const nlohmann::json t = ReadContent(std::filesystem::path(OBS_CONTENT_DIR) / "Data/Localization.json");
  return t;
}

// Every "m_Term" of a Localize in a content object tree, with the file it is in.
void CollectTerms(const nlohmann::json& j, const std::string& file,
                  std::set<std::pair<std::string, std::string>>& out) {
  if (j.is_object()) {
    if (j.value("type", "") == "Localize" && j.contains("m_Term") && j["m_Term"].is_string())
      out.emplace(j["m_Term"].get<std::string>(), file);
    if (auto s = j.find("set"); s != j.end() && s->is_object()) {
      if (auto l = s->find("Localize");
          l != s->end() && l->is_object() && l->contains("m_Term") && (*l)["m_Term"].is_string())
        out.emplace((*l)["m_Term"].get<std::string>(), file);
    }
    for (auto& [key, v] : j.items()) CollectTerms(v, file, out);
  } else if (j.is_array()) {
    for (const auto& v : j) CollectTerms(v, file, out);
  }
}

TEST(Localization, EveryTermHasATextInEveryLanguage) {
  const auto& table = Table();
  ASSERT_FALSE(table.is_discarded()) << "Data/Localization.json is not valid JSON";
  std::vector<std::string> codes;
  for (int l = 0; l < game::Const::Language::COUNT; ++l) codes.emplace_back(Localization::CodeFor(l));
  EXPECT_EQ(table["languages"], nlohmann::json(codes)) << "the columns are the twelve language codes, in code order";
  ASSERT_TRUE(table["terms"].is_object());
  for (auto& [term, row] : table["terms"].items()) {
    for (const auto& code : codes) {
      const bool ok = row.contains(code) && row[code].is_string() && !row[code].get<std::string>().empty();
      EXPECT_TRUE(ok) << "term \"" << term << "\" has no text in language \"" << code << "\"";
    }
    for (auto& [code, text] : row.items())
      EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end())
          << "term \"" << term << "\" has a column for unknown language \"" << code << "\"";
  }
}

TEST(Localization, EveryTermContentNamesIsInTheTable) {
  std::set<std::pair<std::string, std::string>> used;
  const std::filesystem::path root(OBS_CONTENT_DIR);
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".json") continue;
    CollectTerms(ReadContent(e.path()), std::filesystem::relative(e.path(), root).generic_string(), used);
  }
  EXPECT_FALSE(used.empty());
  for (const auto& [term, file] : used)
    EXPECT_TRUE(Table()["terms"].contains(term)) << file << ": term \"" << term << "\" is not in Data/Localization";
}

TEST(Localization, TextsFollowTheLanguageCodeAtOnce) {
  coretest::CoreWorld w(/*withContent=*/true);
  auto* o = w.world->CreateObject("Caption");
  auto* text = o->AddComponent<eng::Text>();
  auto* loc = o->AddComponent<game::Localize>();
  loc->SetTerm("Menu/Sound");
  EXPECT_EQ(text->m_Text, "Sound");
  // No frame runs between the change and the check: the change itself re-localises.
  Localization::SetCurrentLanguageCode("de");
  EXPECT_EQ(text->m_Text, "Ton");
  Localization::SetCurrentLanguageCode("ja");
  EXPECT_EQ(text->m_Text, "サウンド");
  // A text made while Japanese is current starts in Japanese.
  auto* later = w.world->CreateObject("Later");
  auto* laterText = later->AddComponent<eng::Text>();
  later->AddComponent<game::Localize>()->SetTerm("Common/Yes");
  EXPECT_EQ(laterText->m_Text, "はい");
  // A destroyed text is forgotten: changing the language afterwards touches nothing freed.
  w.world->Destroy(o);
  w.Step();
  Localization::SetCurrentLanguageCode("ar");
  EXPECT_EQ(laterText->m_Text, "نعم");
  Localization::SetCurrentLanguageCode("en");
}

TEST(Localization, GapsShowEnglishOrTheTermAndAreLoggedByTermAndLanguage) {
  const auto dir = testsupport::MakeTempDir("obs_localization_gaps_");
  std::filesystem::create_directories(dir / "Data");
  std::ofstream(dir / "Data/Localization.json")
      << R"({ "languages": ["en", "de"], "terms": { "Only/English": { "en": "Hello", "de": "" } } })";
  eng::Resources res(dir);
  coretest::LogCapture log;
  EXPECT_EQ(Localization::Text(&res, "Only/English", "de"), "Hello");
  EXPECT_TRUE(log.Contains("term \"Only/English\" has no \"de\" text"));
  EXPECT_EQ(Localization::Text(&res, "No/Such", "de"), "No/Such");
  EXPECT_TRUE(log.Contains("no term \"No/Such\""));
  std::filesystem::remove_all(dir);
}

}  // namespace
