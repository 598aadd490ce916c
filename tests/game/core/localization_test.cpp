// The texts that follow the language: re-localisation the moment the code changes, and
// what a gap in the table shows. (That every term has every language and every term
// content names exists is the content check's.)
#include "game/core/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core_fixture.h"
#include "engine/Ui.h"
#include "game/core/Const.h"
#include "game/core/Localize.h"
#include "support/temp_dir.h"

namespace {

using game::Localization;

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
