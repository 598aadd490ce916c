#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/EngineTypes.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "engine/World.h"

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
  int createdSeesNumber = -1;
  bool createdSeesTarget = false;
  void OnCreate() override {
    createdSeesNumber = m_Number;
    createdSeesTarget = static_cast<bool>(m_Target);
  }
};

}  // namespace

template <>
struct eng::EnumNames<Mood> {
  static constexpr std::pair<const char*, Mood> items[] = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
};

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
    static bool registered = false;
    if (!registered) {
      eng::RegisterEngineTypes(eng::TypeRegistry::Global());
      eng::TypeRegistry::Global().Add(Settings::StaticType());
      registered = true;
    }
    dir_ = std::filesystem::temp_directory_path() /
           ("obs_content_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    listener_ = eng::log::AddListener([this](eng::log::Level l, std::string_view s) {
      if (l == eng::log::Level::Error) errors_.emplace_back(s);
    });
  }
  void TearDown() override {
    eng::log::RemoveListener(listener_);
    std::filesystem::remove_all(dir_);
  }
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
  EXPECT_EQ(screen->localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(world.bus().FindByTag("Screen"), screen);
  auto* s = screen->GetComponent<Settings>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->m_Number, 7);
  EXPECT_FLOAT_EQ(s->m_Time, 1.5f);
  EXPECT_TRUE(s->m_OnFlag);
  EXPECT_EQ(s->m_List, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s->m_Color, (eng::Color32{10, 20, 30, 255}));
  EXPECT_EQ(s->m_Mood, Mood::Angry);
  eng::Object* lamp = screen->Find("Panel/Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->localPosition(), eng::Vec3(0, 1, 0));  // the including entry's pose wins
  EXPECT_EQ(s->m_Target.get(), lamp);
  EXPECT_EQ(s->m_Image.get(), lamp->GetComponent<eng::Image>());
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
    eng::Resources res(dir_);
    eng::World world(&res);
    errors_.clear();
    EXPECT_EQ(world.Instantiate("Bad", nullptr), nullptr) << c.body;
    EXPECT_EQ(world.rootCount(), 0u) << c.body;
    ASSERT_FALSE(errors_.empty()) << c.body;
    EXPECT_NE(errors_.back().find(c.expected), std::string::npos) << errors_.back();
    // The content check finds the same problem without running anything.
    auto all = res.ValidateAll();
    EXPECT_FALSE(all.empty()) << c.body;
  }
}

TEST_F(ContentTest, ValidateAllPassesGoodContentAndSkipsDataTables) {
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
  EXPECT_EQ((*res.Json("Parts/a"))["name"], "B");  // read again
}

}  // namespace
