/*
 * Runs the content loader over JSON and PNG files that the tests write into a temporary folder, by
 * building objects from them and by checking the folder as a whole. Settings is a component with
 * many kinds of field, filled from that JSON. ContentTest owns the folder and collects logged
 * errors. A test writes files, makes a Resources on the folder and, to build objects, a World on
 * top of it. Resources caches what it reads, so seeing a rewritten file takes a new one or a
 * ReleaseUnused call.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/EngineTypes.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "support/temp_dir.h"

namespace {

enum class Mood { Calm, Angry };

class Settings : public eng::Component {
  ENG_COMPONENT(Settings, eng::Component)
 public:
  int m_Number = 4;
  float m_Time = 0.8f;
  bool m_OnFlag = false;
  std::string m_Name;
  std::vector<int> m_List{0};
  eng::Vec3 m_Pos{0, 0, 0};
  eng::Color32 m_Color;
  Mood m_Mood = Mood::Calm;
  eng::ObjectRef m_Target;
  eng::ComponentRef<eng::Image> m_Image;
  eng::TemplateRef m_Template;
  std::vector<eng::ObjectRef> m_Pieces;
  // This and the flag below are snapshots taken in OnCreate. They are not in the field list, so
  // content cannot set them; -1 means OnCreate has not run.
  int createdSeesNumber = -1;
  bool createdSeesTarget = false;
  void OnCreate() override {
    createdSeesNumber = m_Number;
    createdSeesTarget = static_cast<bool>(m_Target);
  }
};

}  // namespace

// An explicit specialization has to be declared in a namespace that encloses eng, and before its
// first use, so the unnamed namespace is closed here and opened again after StaticType.
template <>
struct eng::EnumNames<Mood> {
  static constexpr std::pair<const char*, Mood> items[] = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
};

// The type record is built on the first call and then lives until the program ends, so the
// reference stays valid. A field has to be listed here before content can name it; an unlisted key
// is an error, as the m_Nope row shows.
const eng::TypeInfo& Settings::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Settings>(
      "Settings", {},
      {ENG_FIELD(Settings, m_Number), ENG_FIELD(Settings, m_Time), ENG_FIELD(Settings, m_OnFlag),
       ENG_FIELD(Settings, m_Name), ENG_FIELD(Settings, m_List), ENG_FIELD(Settings, m_Pos),
       ENG_FIELD(Settings, m_Color), ENG_FIELD(Settings, m_Mood), ENG_FIELD(Settings, m_Target),
       ENG_FIELD(Settings, m_Image), ENG_FIELD(Settings, m_Template), ENG_FIELD(Settings, m_Pieces)});
  return t;
}

namespace {

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The global registry outlives the fixture, so the flag keeps the types from being added again
    // when one process runs several tests.
    static bool registered = false;
    if (!registered) {
      eng::RegisterEngineTypes(eng::TypeRegistry::Global());
      eng::TypeRegistry::Global().Add(Settings::StaticType());
      registered = true;
    }
    dir_ = testsupport::MakeTempDir("obs_content_" +
                                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_");
    // Keeps only errors. The callback holds this, so TearDown must remove it before the fixture
    // goes.
    listener_ = eng::log::AddListener([this](eng::log::Level l, std::string_view s) {
      if (l == eng::log::Level::Error) errors_.emplace_back(s);
    });
  }
  void TearDown() override {
    eng::log::RemoveListener(listener_);
    std::filesystem::remove_all(dir_);
  }
  // Replaces a file that already exists, which lets tests change content behind a live Resources.
  // The string is streamed by its length, so PNG data with zero bytes goes through whole.
  void Write(const std::string& rel, const std::string& text) {
    const auto p = dir_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  std::filesystem::path dir_;
  std::vector<std::string> errors_;
  int listener_ = 0;
};

TEST_F(ContentTest, BuildsNestedTemplatesWithSettingsAndReferences) {
  Write("Parts/lamp.json", R"({ "name": "Lamp", "position": [5, 5, 5],
      "components": [ { "type": "Image", "m_Color": "#FF000080" } ] })");
  Write("Screen/Screen100.json", R"({
    // comments are allowed
    "name": "Screen100", "tag": "Screen", "position": [9, 9, 9],
    "components": [ { "type": "Settings", "m_Number": 7, "m_Time": 1.5, "m_OnFlag": true, "m_Name": "x",
                      "m_List": [1, 2, 3], "m_Pos": [1, 2, 3], "m_Color": [10, 20, 30], "m_Mood": "Angry",
                      "m_Target": "Panel/Lamp", "m_Image": "Panel/Lamp", "m_Template": "Parts/lamp",
                      "m_Pieces": [".", "Panel"] } ],
    "children": [ { "name": "Panel", "children": [ { "template": "Parts/lamp", "position": [0, 1, 0] } ] } ] })");
  eng::Resources res(dir_);
  eng::World world(&res);
  auto* parent = world.CreateObject("Container");
  parent->SetLocalPosition({100, 0, 0});
  eng::Object* screen = world.Instantiate("Screen/Screen100", parent);
  ASSERT_NE(screen, nullptr) << (errors_.empty() ? "" : errors_[0]);
  // The root's own position in the file, 9, 9, 9, is not applied: the instance sits at its
  // parent's origin, whatever the parent's own position is.
  EXPECT_EQ(screen->localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(world.bus().FindByTag("Screen"), screen);
  auto* s = screen->GetComponent<Settings>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->m_Number, 7);
  EXPECT_FLOAT_EQ(s->m_Time, 1.5f);
  EXPECT_TRUE(s->m_OnFlag);
  EXPECT_EQ(s->m_List, (std::vector<int>{1, 2, 3}));
  // The content gives three numbers, so alpha is filled in as 255.
  EXPECT_EQ(s->m_Color, (eng::Color32{10, 20, 30, 255}));
  EXPECT_EQ(s->m_Mood, Mood::Angry);
  eng::Object* lamp = screen->Find("Panel/Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->localPosition(), eng::Vec3(0, 1, 0));  // the including entry's pose wins
  EXPECT_EQ(s->m_Target.get(), lamp);
  EXPECT_EQ(s->m_Image.get(), lamp->GetComponent<eng::Image>());
  // The last two hex digits of #FF000080 are alpha: 0x80 is 128, and 128 / 255 is about 0.502. The
  // including entry lists no components, so the Image comes from the template.
  EXPECT_NEAR(lamp->GetComponent<eng::Image>()->m_Color.a, 128 / 255.f, 1e-6);
  ASSERT_EQ(s->m_Pieces.size(), 2u);
  EXPECT_EQ(s->m_Pieces[0].get(), screen);
  EXPECT_EQ(s->createdSeesNumber, 7);
  EXPECT_TRUE(s->createdSeesTarget);  // references resolve before anyone wakes
  world.Destroy(lamp);
  EXPECT_FALSE(s->m_Target);
  EXPECT_FALSE(s->m_Image);
}

TEST_F(ContentTest, ErrorsNameFileObjectAndField) {
  struct Case {
    const char* body;
    const char* expected;  // substring of the error
  };
  // A message gives the file, the object's path from the root, then type and field; some rows
  // check just the tail. List elements count from 0, so [1, "x"] blames element 1. The
  // self-including row works because its body is itself written as Bad.json.
  const Case cases[] = {
      {R"({"name":"Root","children":[{"name":"Kid","components":[{"type":"NoSuchType"}]}]})",
       "Bad.json: Root/Kid: unknown component type \"NoSuchType\""},
      {R"({"name":"Root","components":[{"type":"Settings","m_Nope":1}]})", "Bad.json: Root: Settings.m_Nope: unknown field"},
      {R"({"name":"Root","components":[{"type":"Settings","m_Number":"seven"}]})",
       "Bad.json: Root: Settings.m_Number: expected an integer"},
      {R"({"name":"Root","components":[{"type":"Settings","m_Mood":"Sleepy"}]})", "Settings.m_Mood: no member named"},
      {R"({"name":"Root","components":[{"type":"Settings","m_Target":"Missing/Path"}]})",
       "Bad.json: Root: Settings.m_Target: no object at path \"Missing/Path\""},
      {R"({"name":"Root","components":[{"type":"Settings","m_Template":"Nowhere"}]})", "no resource at \"Nowhere\""},
      {R"({"name":"Root","components":[{"type":"Settings","m_List":[1,"x"]}]})", "m_List: element 1"},
      {R"({"name":"Root","children":[{"template":"Bad"}]})", "template includes itself"},
      {R"({"name":"Root","colour":1})", "colour: unknown key"},
      {R"({"name": )", "not valid JSON"},
  };
  for (const auto& c : cases) {
    Write("Bad.json", c.body);
    // A new Resources per row, since the previous one could still have the last Bad.json cached.
    eng::Resources res(dir_);
    eng::World world(&res);
    errors_.clear();
    EXPECT_EQ(world.Instantiate("Bad", nullptr), nullptr) << c.body;
    // A failed build leaves nothing behind: where Root is fine and only its Kid is bad, Root must
    // not stay in the world either.
    EXPECT_EQ(world.rootCount(), 0u) << c.body;
    ASSERT_FALSE(errors_.empty()) << c.body;
    EXPECT_NE(errors_.back().find(c.expected), std::string::npos) << errors_.back();
    // The content check finds the same problem without running anything.
    auto all = res.ValidateAll();
    EXPECT_FALSE(all.empty()) << c.body;
  }
}

TEST_F(ContentTest, ValidateAllPassesGoodContentAndSkipsDataTables) {
  // A path with a leading slash starts at the scene root. A template checked alone has no scene
  // around it, so the check lets the path pass.
  Write("Screen/A.json", R"({"name":"A","components":[{"type":"Settings","m_Target":"/Somewhere/In/Scene"}]})");
  Write("Data/Table.json", R"({"sheets":[]})");
  Write("Scenes/main.json", R"({"children":[{"name":"Root","children":[{"name":"X"}]},
      {"name":"Other","components":[{"type":"Settings","m_Target":"/Root/X"}]}]})");
  eng::Resources res(dir_);
  EXPECT_TRUE(res.ValidateAll().empty());
  eng::World world(&res);
  ASSERT_TRUE(res.LoadScene(world, "Scenes/main"));
  EXPECT_EQ(world.rootCount(), 2u);
  EXPECT_EQ(world.FindPath("/Other")->GetComponent<Settings>()->m_Target.get(), world.FindPath("/Root/X"));
}

TEST_F(ContentTest, ResourcePathsCannotLeaveTheContentFolder) {
  // The file exists, so an empty answer means the path was refused and not that nothing was there.
  Write("inside.json", R"({"name":"In"})");
  eng::Resources res(dir_ / "sub");
  EXPECT_TRUE(res.FileOf(eng::ResourceKind::Template, "../inside").empty());
  EXPECT_TRUE(res.FileOf(eng::ResourceKind::Template, "/etc/passwd").empty());
}

}  // namespace

namespace {

TEST_F(ContentTest, UnusedFilesAreReleasedAndReadAgainWhenNeeded) {
  Write("Parts/a.json", R"({"name":"A"})");
  eng::Resources res(dir_);
  ASSERT_NE(res.Json("Parts/a"), nullptr);
  Write("Parts/a.json", R"({"name":"B"})");
  EXPECT_EQ((*res.Json("Parts/a"))["name"], "A");  // cached
  res.ReleaseUnused();
  // Json is called afresh for each look, because a pointer kept across ReleaseUnused could refer
  // to data that has been dropped.
  EXPECT_EQ((*res.Json("Parts/a"))["name"], "B");  // read again
}

TEST_F(ContentTest, FilesThatLiveObjectsCameFromStayCached) {
  Write("Parts/outer.json", R"({"name":"Outer", "children": [{"template": "Parts/inner"}]})");
  Write("Parts/inner.json", R"({"name":"Inner"})");
  Write("Parts/table.json", R"({"rows": 1})");
  eng::Resources res(dir_);
  eng::World world(&res);
  eng::Object* outer = world.Instantiate("Parts/outer");
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(res.Json("Parts/table"), nullptr);
  // The new text tells the two outcomes apart: reading the old name back means the file stayed
  // cached, the new one that it was read again.
  Write("Parts/outer.json", R"({"name":"Changed"})");
  Write("Parts/inner.json", R"({"name":"Changed"})");
  Write("Parts/table.json", R"({"rows": 2})");
  res.ReleaseUnused();
  // The instance keeps its template and the one it includes; the table, only read, goes.
  EXPECT_EQ((*res.Json("Parts/outer"))["name"], "Outer");
  EXPECT_EQ((*res.Json("Parts/inner"))["name"], "Inner");
  EXPECT_EQ((*res.Json("Parts/table"))["rows"], 2);
  // Once the instance is destroyed (even before its memory goes), its files may go too.
  world.Destroy(outer);
  res.ReleaseUnused();
  EXPECT_EQ((*res.Json("Parts/outer"))["name"], "Changed");
  EXPECT_EQ((*res.Json("Parts/inner"))["name"], "Changed");
}

}  // namespace

namespace {

// Standard CRC-32 of PNG chunks, to write a header that claims any size.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  // Works bit by bit from the low end. 0u - (c & 1u) is all ones when the bit about to be shifted
  // out is 1 and zero otherwise, so the polynomial is mixed in only then, without a branch. An
  // empty range gives 0, as the two inversions cancel.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

// One flat colour: 8 x 8 pixels of 3 channels, 192 bytes before encoding. Returned as a string so
// that it can go through Write like the JSON.
std::string SmallPng() {
  eng::Picture pic;
  pic.width = 8;
  pic.height = 8;
  pic.channels = 3;
  pic.pixels.assign(8 * 8 * 3, 200);
  const auto bytes = eng::png::Encode(pic);
  return std::string(bytes.begin(), bytes.end());
}

// A valid small PNG whose header says 100000 x 100000 pixels.
std::string HugeClaimPng() {
  std::string b = SmallPng();
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    // PNG numbers are big-endian: 100000 is 0x000186A0 and goes in as 00 01 86 A0.
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
  };
  put32(16, 100000);  // IHDR data starts after the signature (8), length (4) and type (4)
  put32(20, 100000);
  // The CRC covers the type and the 13 data bytes, 17 from offset 12, so it sits at 29. It must be
  // computed after both sizes are in; with a stale one the file could be turned down as damaged
  // before its size is looked at.
  put32(29, Crc32(reinterpret_cast<const std::uint8_t*>(b.data()) + 12, 17));
  return b;
}

// head has to bring the opening brace. Nested("{", 1) gives
// {"name":"n","children":[{"name":"leaf"}]}, so there is one object more than levels, and 0 levels
// give the leaf alone.
std::string Nested(const char* head, int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += std::string(head) + "\"name\":\"n\",\"children\":[";
  s += "{\"name\":\"leaf\"}";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s;
}

struct CheckCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  const char* file;      // the file the error names
  const char* expected;  // part of its message
};

// Mistakes a game maker makes, each caught by the content check (and so at start-up)
// instead of at play, with the file and what is wrong.
TEST_F(ContentTest, ContentCheckFindsEveryMistake) {
  // The good scene and picture stand beside the broken file in every row, so a count of exactly
  // one error also shows that they are not blamed.
  const std::string good = R"({"children":[{"name":"Root"}]})";
  const std::string png = SmallPng();
  const CheckCase cases[] = {
      {"syntax error", {{"Screen/A.json", "{\"name\": \"A\",\n  // fine\n  \"tag\": nope}"}}, "Screen/A.json",
       "line 3, column"},
      {"key twice", {{"Screen/A.json", R"({"name":"A","components":[{"type":"Settings","m_Number":1,"m_Number":2}]})"}},
       "Screen/A.json", "key \"m_Number\" is given twice"},
      {"key twice in a table", {{"Data/T.json", R"({"sheets":[],"sheets":[]})"}}, "Data/T.json", "given twice"},
      {"broken table", {{"Data/T.json", "{\"sheets\": [}"}}, "Data/T.json", "not valid JSON"},
      {"slash in a name", {{"Screen/A.json", R"({"name":"A","children":[{"name":"B/C"}]})"}}, "Screen/A.json",
       "must not contain \"/\""},
      {"slash in a scene", {{"Scenes/s.json", R"({"children":[{"name":"x/y"}]})"}}, "Scenes/s.json",
       "must not contain \"/\""},
      {"deep children", {{"Screen/A.json", Nested("{", 5000)}}, "Screen/A.json", "nest more than 64 levels"},
      {"deep scene", {{"Scenes/s.json", "{\"children\":[" + Nested("{", 5000) + "]}"}}, "Scenes/s.json",
       "nest more than 64 levels"},
      {"scene not an object", {{"Scenes/s.json", "[1, 2]"}}, "Scenes/s.json", "a scene is one JSON object"},
      {"scene children not a list", {{"Scenes/s.json", R"({"children":{}})"}}, "Scenes/s.json", "must be a list"},
      {"picture not a PNG", {{"Items/a.png", "GIF89a and then some"}}, "Items/a.png", "not a PNG file"},
      {"picture cut short", {{"Items/a.png", png.substr(0, png.size() / 2)}}, "Items/a.png", "PNG"},
      {"picture claims a huge size", {{"Items/a.png", HugeClaimPng()}}, "Items/a.png", "larger than 4096"},
      {"empty picture", {{"Items/a.png", ""}}, "Items/a.png", "not a PNG file"},
  };
  for (const CheckCase& c : cases) {
    std::filesystem::remove_all(dir_);
    Write("Scenes/good.json", good);
    Write("Items/ok.png", png);
    for (const auto& [rel, text] : c.files) Write(rel, text);
    eng::Resources res(dir_);
    const auto errors = res.ValidateAll();
    bool found = false;
    // File and message must match in the same error; the right words reported against another file
    // do not count.
    for (const auto& e : errors) found = found || (e.file == c.file && e.ToString().find(c.expected) != std::string::npos);
    EXPECT_TRUE(found) << c.name << ": " << (errors.empty() ? "no error" : errors[0].ToString());
    EXPECT_EQ(errors.size(), 1u) << c.name << ": only the broken file is named";
  }
}

TEST_F(ContentTest, RequiredScenesAndTablesMustBeThere) {
  eng::ContentRequirements need;
  need.scenes = {"Scenes/title"};
  // A table's check gets the parsed JSON and returns its complaints; an empty list means the table
  // is fine. Names here leave out .json, while the errors show it.
  need.tables["Data/Rows"] = [](const nlohmann::json& j) {
    return j.contains("rows") ? std::vector<std::string>{} : std::vector<std::string>{"needs \"rows\""};
  };
  auto check = [&] {
    eng::Resources res(dir_);
    res.SetRequirements(need);
    std::string all;
    for (const auto& e : res.ValidateAll()) all += e.ToString() + "\n";
    return all;
  };
  std::string found = check();  // an empty folder
  EXPECT_NE(found.find("holds no content files"), std::string::npos) << found;
  EXPECT_NE(found.find("Scenes/title.json: missing"), std::string::npos) << found;
  EXPECT_NE(found.find("Data/Rows.json: missing"), std::string::npos) << found;

  Write("Scenes/title.json", "\"a string\"");
  Write("Data/Rows.json", R"({"cols": []})");
  found = check();
  EXPECT_NE(found.find("Scenes/title.json: a scene is one JSON object"), std::string::npos) << found;
  EXPECT_NE(found.find("Data/Rows.json: needs \"rows\""), std::string::npos) << found;

  Write("Scenes/title.json", R"({"children": []})");
  Write("Data/Rows.json", R"({"rows": []})");
  EXPECT_EQ(check(), "");
}

TEST_F(ContentTest, DeepNestingAtPlayIsAnErrorNotACrash) {
  // Nothing calls ValidateAll first here, so the depth limit has to hold while building as well.
  // 60 levels plus the leaf stay below the limit of 64.
  Write("Screen/Deep.json", Nested("{", 50000));
  Write("Screen/Fine.json", Nested("{", 60));
  eng::Resources res(dir_);
  eng::World world(&res);
  EXPECT_EQ(world.Instantiate("Screen/Deep", nullptr), nullptr);
  EXPECT_EQ(world.rootCount(), 0u);
  EXPECT_NE(world.Instantiate("Screen/Fine", nullptr), nullptr) << "60 levels are fine";
}

}  // namespace
