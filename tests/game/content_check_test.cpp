#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/TypeInfo.h"
#include "game/ContentCheck.h"
#include "game/ContentRules.h"
#include "game/Game.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A receiver of our own, so the fixtures depend on no game class's messages.
class Door : public eng::Component {
  ENG_COMPONENT(Door, eng::Component)
 public:
  void Open() {}
};

}  // namespace

const eng::TypeInfo& Door::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Door>("CheckDoor", {ENG_MSG(Door, Open)});
  return t;
}

namespace {

class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    eng::TypeRegistry::Global().Add(Door::StaticType());
    root_ = testsupport::MakeTempDir(std::string("obs_content_check_") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_");
    // A scene with the tagged receiver, screen 100 with its camera row.
    Write("Scenes/main", R"({"children": [{"name": "Door", "tag": "Door", "components": [{"type": "CheckDoor"}]}]})");
    Write("Screen/Screen100", R"({"name": "Screen100", "components": [{"type": "ScreenController"}]})");
    Write("Data/RoomCameraPos", R"({"sheets": [{"name": "RoomCameraPos", "list": [{"screen": 100}]}]})");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / (path + ".json")) << text;
  }
  std::vector<std::string> Check() {
    eng::Resources res(root_);
    std::vector<std::string> out;
    for (const auto& e : game::CheckContent(res)) out.push_back(e.ToString());
    return out;
  }
  fs::path root_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST_F(ContentCheckTest, ConfiguredSendsMustNameAMessageOfTheirReceiver) {
  struct Case {
    const char* component;  // the one component of the object "Tap" in UI/Case
    const char* expected;   // a whole error line, or "" when the content is good
  };
  const Case cases[] = {
      {R"({"type": "Button", "m_Tag": "Door", "m_Message": "Open"})", ""},
      {R"({"type": "Button", "m_Tag": "Door", "m_Message": "Opne"})",
       "UI/Case.json: Case/Tap: Button.m_Message: no component of the object tagged \"Door\" handles \"Opne\" "
       "(CheckDoor)"},
      {R"({"type": "Button", "m_Tag": "Dor", "m_Message": "Open"})",
       "UI/Case.json: Case/Tap: Button.m_Message: no object in content carries the tag \"Dor\""},
      // A target object is checked against its own components.
      {R"({"type": "Button", "m_Target": "Lid", "m_Message": "Open"})", ""},
      {R"({"type": "Button", "m_Target": ".", "m_Message": "Open"})",
       "UI/Case.json: Case/Tap: Button.m_Message: no component of its target handles \"Open\" (no components)"},
      // Game components list their own configured sends; an option that is off sends nothing.
      {R"({"type": "ScreenButton", "m_ScreenNo": 100, "m_OnSendMessage": true, "m_SendTag": "Door",
          "m_SendMessage": "Close"})",
       "UI/Case.json: Case/Tap: ScreenButton.m_SendMessage: no component of the object tagged \"Door\" handles "
       "\"Close\" (CheckDoor)"},
      {R"({"type": "ScreenButton", "m_ScreenNo": 100, "m_SendTag": "Door", "m_SendMessage": "Close"})", ""},
      {R"({"type": "SendMessageButton", "m_SendTag": "Door", "m_SendMessage": "Open"})", ""},
  };
  for (const auto& c : cases) {
    Write("UI/Case", std::string(R"({"name": "Case", "children": [
        {"name": "Lid", "components": [{"type": "CheckDoor"}]},
        {"name": "Tap", "components": [)") + c.component + "]}]}");
    const auto errors = Check();
    if (*c.expected == '\0') {
      EXPECT_TRUE(errors.empty()) << c.component << "\n" << Joined(errors);
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{c.expected}) << c.component;
    }
  }
}

TEST_F(ContentCheckTest, ScreenNumbersNeedATemplateAndACameraRow) {
  Write("Screen/Screen102", R"({"name": "Screen102",
      "components": [{"type": "ScreenController", "m_LeftScreenNo": 100, "m_RightScreenNo": 101}]})");
  Write("UI/Case", R"({"name": "Case", "components": [{"type": "ScreenButton", "m_ScreenNo": 102,
      "m_OnChangeScreenForEvent": true, "m_ChangeScreenNo": 100, "m_ChangeScreenNo2": 999}]})");
  auto errors = Check();
  std::sort(errors.begin(), errors.end());
  // m_ChangeScreenNo2 is off, so its number is never used; 0 (none) is never an error.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Screen/Screen102.json: Screen102: ScreenController.m_RightScreenNo: screen 101 has no "
                        "template \"Screen/Screen101\"",
                        "Screen/Screen102.json: screen 102 has no row in Data/RoomCameraPos.json",
                        "UI/Case.json: Case: ScreenButton.m_ScreenNo: screen 102 has no row in "
                        "Data/RoomCameraPos.json",
                    }));
}

// A folder without the camera table (an empty one, a wrong --content) reports the table
// once, in the list, and logs nothing besides; a broken table is one error too, not one
// per screen.
TEST_F(ContentCheckTest, AMissingOrBrokenCameraTableIsReportedOnceInTheList) {
  struct Case {
    const char* table;  // the camera table's text, or null for no file
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "Data/RoomCameraPos.json: missing: the game needs this table"},
      {"{\"sheets\": [", "Data/RoomCameraPos.json"},
  };
  for (const auto& c : cases) {
    fs::remove(root_ / "Data/RoomCameraPos.json");
    if (c.table) Write("Data/RoomCameraPos", c.table);
    eng::Resources res(root_);
    res.SetRequirements(game::GameContentRequirements());
    testsupport::LogCapture log;
    std::vector<std::string> errors;
    for (const auto& e : game::CheckContent(res)) errors.push_back(e.ToString());
    int mentions = 0;
    for (const auto& e : errors) mentions += e.find("Data/RoomCameraPos") != std::string::npos;
    EXPECT_EQ(mentions, 1) << Joined(errors);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(c.expected, 0) == 0; }))
        << Joined(errors);
    if (!c.table) {
      EXPECT_FALSE(log.Contains("RoomCameraPos")) << Joined(log.lines());
    }
  }
}

TEST(GameContentCheckTest, TheGamesContentPasses) {
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  eng::Resources res(OBS_CONTENT_DIR);
  std::vector<std::string> lines;
  for (const auto& e : game::CheckContent(res)) lines.push_back(e.ToString());
  EXPECT_TRUE(lines.empty()) << Joined(lines);
}

}  // namespace
