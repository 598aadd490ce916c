/*
 * Checks the validation of the game's content from both sides: the content as it stands must give
 * no errors, and each single damage to it must be reported in the expected words. A damage case
 * copies the content to a temporary directory, breaks one thing there, runs ValidateAll with the
 * game's requirements and searches the joined error lines. Both tests register the game's types
 * and set the requirements before validating.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/Resources.h"
#include "engine/TypeInfo.h"
#include "game/ContentRules.h"
#include "game/Game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is, which matters because PNG files are read through here
// too.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }
// Changes the first match only. If the text is no longer in the content, the ASSERT reports it
// here instead of letting an undamaged copy go on to a puzzling failure; it leaves this function
// only, so the calling test still runs to its end.
void Replace(const fs::path& p, const std::string& from, const std::string& to) {
  std::string s = Read(p);
  const auto at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from << " not in " << p;
  s.replace(at, from.size(), to);
  Write(p, s);
}

struct Damage {
  const char* name;
  // Receives the copied content directory, not the real one, so it is free to delete and overwrite
  // files.
  std::function<void(const fs::path& content)> make;
  const char* expected;  // part of some error line
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// The game's own content, damaged one way at a time as a maker might.
const Damage kDamages[] = {
    {"no main scene", [](const fs::path& c) { fs::remove(c / "Scenes/title.json"); },
     "Scenes/title.json: missing: the game needs this scene"},
    {"main scene not an object", [](const fs::path& c) { Write(c / "Scenes/title.json", "[]"); },
     "Scenes/title.json: a scene is one JSON object"},
    {"no camera table", [](const fs::path& c) { fs::remove(c / "Data/RoomCameraPos.json"); },
     "Data/RoomCameraPos.json: missing"},
    {"camera row without a screen number",
     [](const fs::path& c) { Replace(c / "Data/RoomCameraPos.json", "{\"screen\": 100,", "{\"screen\": \"100\","); },
     "Data/RoomCameraPos.json: row 2: \"screen\" must be a screen number"},
    {"camera row twice",
     [](const fs::path& c) { Replace(c / "Data/RoomCameraPos.json", "{\"screen\": 9,", "{\"screen\": 1,"); },
     "screen 1 has a row already"},
    {"camera value not a number",
     [](const fs::path& c) { Replace(c / "Data/RoomCameraPos.json", "\"posy\": 1.6", "\"posy\": \"high\""); },
     "\"posy\" must be a number"},
    {"item size negative",
     [](const fs::path& c) { Replace(c / "Data/RoomItemSize.json", "\"sizex\": 86", "\"sizex\": -86"); },
     "Data/RoomItemSize.json: row 0 (item 0): \"sizex\" must be a whole number"},
    {"item table cut short",
     [](const fs::path& c) { Write(c / "Data/RoomItemSize.json", "{\"sheets\": [ {\"list\": [ "); },
     "Data/RoomItemSize.json: not valid JSON: parse error at line 1"},
    {"term without a language",
     [](const fs::path& c) { Replace(c / "Data/Localization.json", "\"ja\": \"進行状況を保存できません\",", ""); },
     "term \"Notice/CannotSave\" has no \"ja\" text"},
    {"term with a language the game lacks",
     [](const fs::path& c) {
       // The term loses its "ja" text as well, so other errors may appear beside this one; only
       // the line about "jp" is looked for.
       Replace(c / "Data/Localization.json", "\"ja\": \"進行状況を保存できません\",", "\"jp\": \"x\",");
     },
     "term \"Notice/CannotSave\" has a text for \"jp\", which is no language of the game"},
    {"a language column missing", [](const fs::path& c) { Replace(c / "Data/Localization.json", ", \"ar\"]", "]"); },
     "Data/Localization.json: needs \"languages\": [\"en\",\"ja\","},
    {"picture cut short",
     [](const fs::path& c) {
       // Cutting 40 bytes off the end leaves the start of the file intact, so it still looks like
       // a PNG and the fault shows only further in. The next case covers a file that is no PNG
       // from its first byte.
       const std::string png = Read(c / "Items/item3.png");
       Write(c / "Items/item3.png", png.substr(0, png.size() - 40));
     },
     "Items/item3.png: "},
    {"picture not a PNG", [](const fs::path& c) { Write(c / "Items/item4.png", "<svg/>"); },
     "Items/item4.png: not a PNG file"},
};

// Each damage is a case of its own: every case reads the whole content, so they run side
// by side rather than one after another.
class TheCheckNamesEveryDamageToTheGamesContent : public ::testing::TestWithParam<Damage> {};

// Every damage is named by the check, with its file, before anything runs.
TEST_P(TheCheckNamesEveryDamageToTheGamesContent, WithItsFile) {
  const Damage& d = GetParam();
  // The registry is shared by the whole process, so registering must stand being repeated when
  // several cases run in one process.
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  // A directory for each case keeps one damage from showing up in another case running at the same
  // time.
  const fs::path dir = testsupport::MakeTempDir("obs_rules_");
  const fs::path content = dir / "content";
  fs::copy(OBS_CONTENT_DIR, content, fs::copy_options::recursive);
  d.make(content);
  eng::Resources res(content);
  res.SetRequirements(game::GameContentRequirements());
  std::string all;
  // One damage may raise several errors in any order, so all lines are joined and searched, and
  // printed whole on failure.
  for (const auto& e : res.ValidateAll()) all += e.ToString() + "\n";
  // EXPECT rather than ASSERT, so that the temporary directory is still removed after a miss.
  EXPECT_NE(all.find(d.expected), std::string::npos) << d.name << ":\n" << all;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(GameContentRules, TheCheckNamesEveryDamageToTheGamesContent, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& p) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores in a case name,
                           // so "no main scene" becomes no_main_scene. Names must still differ
                           // after this. The cast is needed because isalnum is undefined for
                           // negative char values.
                           for (const char* c = p.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Also the baseline for the damage cases: an error already in the whole content could satisfy one
// of them by itself. Each error is a failure of its own, so one run lists them all.
TEST(GameContentRules, TheGamesContentPassesThem) {
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  eng::Resources res(OBS_CONTENT_DIR);
  res.SetRequirements(game::GameContentRequirements());
  for (const auto& e : res.ValidateAll()) ADD_FAILURE() << e.ToString();
}

}  // namespace
