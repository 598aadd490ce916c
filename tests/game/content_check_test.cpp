/*
 * Runs game::CheckContent over small content folders written by the tests and compares its error
 * lines word for word, then over the game's own content, which must give none. The fixture lays
 * down a base without errors, and a test adds the few files that matter to it, mostly one object
 * in UI/Case. CheckWith writes such files, gathers the errors of one file and deletes them again,
 * so rows of a table do not affect each other. Since whole lines are compared, new wording in the
 * checker has to be carried over here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/TypeInfo.h"
#include "game/ContentCheck.h"
#include "game/ContentRules.h"
#include "game/Game.h"
#include "game/core/StoryNumbers.h"
#include "game/sound/AudioMixerController.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A receiver of our own, so the fixtures depend on no game class's messages.
class Door : public eng::Component {
  ENG_COMPONENT(Door, eng::Component)
 public:
  // Empty because only the name counts: the tests check content that names this message and never
  // send it.
  void Open() {}
};

}  // namespace

// The unnamed namespace is closed around this definition, which may stand in the enclosing scope.
// "CheckDoor" is the name the content below uses in "type" and the one error lines print, so it
// must stay the same in all three places.
const eng::TypeInfo& Door::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Door>("CheckDoor", {ENG_MSG(Door, Open)});
  return t;
}

namespace {

// The title and clear camera rows, and screen 100's.
constexpr const char* kCameraRows =
    R"({"sheets": [{"name": "RoomCameraPos", "list": [{"screen": 1}, {"screen": 9}, {"screen": 100}]}]})";

// Gives each test a folder of its own in root_, filled before it and removed after it. The helpers
// build on each other: Write makes a file, Check turns all errors into text, CheckOf narrows and
// sorts them, CheckWith adds files for one check only.
class ContentCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes(eng::TypeRegistry::Global());
    eng::TypeRegistry::Global().Add(Door::StaticType());
    root_ = testsupport::MakeTempDir(std::string("obs_content_check_") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_");
    // A scene with the tagged receiver, screen 100 with its camera row.
    // The clear (event 0) is recorded by the interface controller, as in the game.
    Write("Scenes/main", R"({"children": [{"name": "Door", "tag": "Door", "components": [{"type": "CheckDoor"}]},
        {"name": "UI", "tag": "UIController", "components": [{"type": "UIController"}]}]})");
    // Screen 100 is the one screen with both a template and a camera row, so it serves as the
    // valid target throughout. Numbers such as 101 or 104 are wrong on purpose.
    Write("Screen/Screen100", R"({"name": "Screen100", "components": [{"type": "ScreenController"}]})");
    Write("Data/RoomCameraPos", kCameraRows);
  }
  void TearDown() override { fs::remove_all(root_); }
  // A resource path names its .json; a path with an extension ("DESIGN.md") names itself.
  fs::path FileOf(const std::string& path) const {
    // Whatever follows a dot in the last part counts as an extension, so a resource with a dot in
    // its name would be written without .json.
    return root_ / (fs::path(path).has_extension() ? path : path + ".json");
  }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories(FileOf(path).parent_path());
    // Opening the stream empties a file that is already there, so a second Write to the same path
    // replaces the text. Tests use this to swap the camera table of the base.
    std::ofstream(FileOf(path)) << text;
  }
  std::vector<std::string> Check() {
    // A new Resources for each check, so nothing read for an earlier row can stand in for a file
    // that has since been changed or deleted.
    eng::Resources res(root_);
    std::vector<std::string> out;
    for (const auto& e : game::CheckContent(res)) out.push_back(e.ToString());
    return out;
  }
  // The errors that name `file` (a content file, "(game code)" or "DESIGN.md"), sorted.
  std::vector<std::string> CheckOf(const std::string& file) {
    std::vector<std::string> out;
    for (const auto& e : Check())
      if (file.empty() || e.rfind(file + ":", 0) == 0) out.push_back(e);
    std::sort(out.begin(), out.end());
    return out;
  }
  // Writes each {path, text} of `files` and takes them away again after the check.
  std::vector<std::string> CheckWith(const std::vector<std::pair<std::string, std::string>>& files,
                                     const std::string& of) {
    for (const auto& [path, text] : files) Write(path, text);
    auto errors = CheckOf(of);
    // Deletes the files outright and does not bring back earlier text. A path that belongs to the
    // base, such as Data/RoomCameraPos, must not be passed in, or later checks in the test run
    // without it.
    for (const auto& [path, text] : files) fs::remove(FileOf(path));
    return errors;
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
  // The misspelt names are meant: "Opne" is no message of the door and "Dor" is no tag. "Lid" is
  // the name of a sibling object without a tag, so it works as m_Target but fails as m_SendTag.
  // The target "." is the object Tap itself, which has no handler for "Open".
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
      // Components whose sends are settings of their own.
      {R"({"type": "ShojiController", "m_OnOpenSendMessage": true, "m_OpenSendMessageTag": "Door",
          "m_OpenSendMessage": "Shut"})",
       "UI/Case.json: Case/Tap: ShojiController.m_OpenSendMessage: no component of the object tagged \"Door\" handles "
       "\"Shut\" (CheckDoor)"},
      {R"({"type": "DebugLockStandIn", "m_EventNo": 1, "m_OnSendMessage": true, "m_SendTag": "Door",
          "m_SendMessage": "Opne"})",
       "UI/Case.json: Case/Tap: DebugLockStandIn.m_SendMessage: no component of the object tagged \"Door\" handles "
       "\"Opne\" (CheckDoor)"},
      {R"({"type": "SoundSlider", "m_Target": "Lid", "m_Message": "Open"})", ""},
      {R"({"type": "SoundSlider", "m_Target": ".", "m_Message": "Open"})",
       "UI/Case.json: Case/Tap: SoundSlider.m_Message: no component of its target handles \"Open\" (no components)"},
      {R"({"type": "HintPage", "m_OnSendTag2": true, "m_SendTag2": "Door", "m_SendMessage2": "Open"})", ""},
      {R"({"type": "SetItemButton", "m_ItemNo": 1, "m_EventNo": 0, "m_ChangeItem": true})", ""},
      {R"({"type": "DebugLockStandIn", "m_EventNo": 0, "m_OnSendMessage": true, "m_SendTag": "Lid",
          "m_SendMessage": "Open"})",
       "UI/Case.json: Case/Tap: DebugLockStandIn.m_SendMessage: no object in content carries the tag \"Lid\""},
  };
  for (const auto& c : cases) {
    // Each row overwrites the same file, so no row needs to clean up after itself.
    Write("UI/Case", std::string(R"({"name": "Case", "children": [
        {"name": "Lid", "components": [{"type": "CheckDoor"}]},
        {"name": "Tap", "components": [)") + c.component + "]}]}");
    // Takes the errors of the whole content, not just those of UI/Case. A good row must leave the
    // list empty, and a bad one must give its own line and nothing else, so a side effect reported
    // against another file fails too.
    const auto errors = Check();
    if (*c.expected == '\0') {
      EXPECT_TRUE(errors.empty()) << c.component << "\n" << Joined(errors);
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{c.expected}) << c.component;
    }
  }
}

TEST_F(ContentCheckTest, ScreenNumbersNeedATemplateAndACameraRow) {
  // Screen 102 gets a template here but has no camera row, as the table holds only 1, 9 and 100.
  // Its left neighbour 100 is fine. Its right neighbour 101 lacks both template and row, and only
  // the missing template is reported.
  Write("Screen/Screen102", R"({"name": "Screen102",
      "components": [{"type": "ScreenController", "m_LeftScreenNo": 100, "m_RightScreenNo": 101}]})");
  Write("UI/Case", R"({"name": "Case", "components": [{"type": "ScreenButton", "m_ScreenNo": 102,
      "m_OnChangeScreenForEvent": true, "m_ChangeScreenNo": 100, "m_ChangeScreenNo2": 999}]})");
  auto errors = Check();
  // Check keeps the checker's own order, so the lines are sorted here before the comparison.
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

using Files = std::vector<std::pair<std::string, std::string>>;
using Lines = std::vector<std::string>;

// An object "Case" in UI/Case with the given components and children.
std::string CaseObject(const std::string& components, const std::string& children = "") {
  // Both arguments are the inside of a JSON list without its brackets: several entries are joined
  // by commas by the caller, and an empty string gives an empty list. One extra brace or bracket
  // in an argument breaks the whole file.
  return R"({"name": "Case", "components": [)" + components + R"(], "children": [)" + children + "]}";
}

TEST_F(ContentCheckTest, ScreenNumbersFromLocksHintsTheCodeAndTheDesignNotesAreChecked) {
  struct Case {
    const char* name;
    Files files;
    const char* of;  // the file whose errors are compared
    Lines expected;
  };
  const Case cases[] = {
      {"a lock's move after opening",
       {{"UI/Case", CaseObject(R"({"type": "DebugLockStandIn", "m_EventNo": 5, "m_MoveScreenNo": 104})")}},
       "UI/Case.json",
       {"UI/Case.json: Case: DebugLockStandIn.m_MoveScreenNo: screen 104 has no template \"Screen/Screen104\""}},
      {"a hint page's view",
       {{"Hint/Hint7", R"({"name": "Hint7", "components": [{"type": "HintBase", "m_ScreenNo": [100, 105]}]})"}},
       "Hint/Hint7.json",
       {"Hint/Hint7.json: Hint7: HintBase.m_ScreenNo: screen 105 has no template \"Screen/Screen105\""}},
      // The code's own moves count once content holds the component that makes them.
      {"a scripted screen's move",
       {{"UI/Case", CaseObject(R"({"type": "Screen458"})")}},
       "(game code)",
       {"(game code): Screen458.OnSeizaButton: screen 467 has no template \"Screen/Screen467\"",
        "(game code): Screen458.OnWakuseiButton: screen 463 has no template \"Screen/Screen463\""}},
      {"the design notes",
       {{"DESIGN.md",
         "# Story\n\nS100 → S101, then S100.\n\n## Screen map\n\n| Screen | View |\n|---|---|\n| 100 | start |\n| 102 "
         "| S1x |\n\n## Items\n\n| 7 | a book |\n"}},
       "DESIGN.md",
       {"DESIGN.md: line 10: screen map: screen 102 has no template \"Screen/Screen102\"",
        "DESIGN.md: line 3: S101: screen 101 has no template \"Screen/Screen101\""}},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckWith(c.files, c.of), c.expected) << c.name;
  // A story step's move counts only when content sends the step.
  const std::string room = R"({"name": "Case", "tag": "RoomController", "components": [{"type": "RoomController"})";
  // Begins with a comma because it goes in after the room's first component. The room text is left
  // open for that, and the "]}" in the loop closes it with or without this part.
  const std::string send =
      R"(, {"type": "SendMessageButton", "m_SendTag": "RoomController", "m_SendMessage": "UseLastKey"})";
  const std::string move = "(game code): RoomController.UseLastKey: screen 637 has no template \"Screen/Screen637\"";
  for (const bool sent : {false, true}) {
    const auto code = CheckWith({{"UI/Case", room + (sent ? send : "") + "]}"}}, "(game code)");
    // Counts one line instead of comparing the list, because a room controller in content brings
    // other errors of the game code along. The count must be 0 without the send and exactly 1 with
    // it, so a doubled line fails as well.
    EXPECT_EQ(std::count(code.begin(), code.end(), move), sent ? 1 : 0) << Joined(code);
  }
  // The title and clear poses are rows of the camera table, without a screen.
  Write("Data/RoomCameraPos", R"({"sheets": [{"name": "RoomCameraPos", "list": [{"screen": 1}, {"screen": 100}]}]})");
  // The table now lacks row 9 but keeps 1 and 100, so the clear pose is the only complaint. The
  // table was replaced with Write, not CheckWith, which would have deleted it, and is put back by
  // hand below.
  EXPECT_EQ(CheckOf("(game code)"),
            Lines{"(game code): UIController.DispGameClear: camera row 9 is not in Data/RoomCameraPos.json"});
  Write("Data/RoomCameraPos", kCameraRows);
}

// Every event something acts on must be recorded by something, in content or by a
// step of the game code that content starts.
TEST_F(ContentCheckTest, EveryEventActedOnIsSetBySomething) {
  // The button that most rows share: it acts on event 1, and m_OnEndEvent switches that use on.
  // What changes from row to row is who, if anyone, records event 1.
  const std::string waits = R"({"type": "ScreenButton", "m_ScreenNo": 100, "m_OnEndEvent": true, "m_EndEventNo": 1})";
  const std::string room = R"({"name": "Room", "tag": "RoomController", "components": [{"type": "RoomController"}]})";
  struct Case {
    const char* name;
    std::string components, children;
    Lines expected;
  };
  // The two rows with the room controller show the rule for story steps: having the component in
  // content is not enough, the message that runs the recording step must also be sent. In the row
  // of fixtures, event 2 is recorded by the lock itself and event 0 by the interface controller of
  // the base, so only 3 and 4 are left. Event 100 is the first number past the range.
  const Case cases[] = {
      {"nothing sets it",
       waits,
       "",
       {"UI/Case.json: Case: ScreenButton.m_EndEventNo: event 1 is never set: nothing in content or the game code "
        "records it"}},
      {"a screen records it",
       waits,
       R"({"name": "S", "components": [{"type": "ScreenController",
           "m_OnSaveEvent": true, "m_SaveEventNo": 1}]})",
       {}},
      {"a lock records it",
       waits,
       R"({"name": "L", "components": [{"type": "DebugLockStandIn", "m_EventNo": 1}]})",
       {}},
      {"the story step that records it is never sent",
       waits,
       room,
       {"UI/Case.json: Case: ScreenButton.m_EndEventNo: event 1 is never set: nothing in content or the game code "
        "records it"}},
      {"content sends the story step",
       waits,
       room + R"(, {"name": "Eye", "components": [{"type": "SendMessageButton", "m_SendTag": "RoomController",
           "m_SendMessage": "DispUchuHikoshiBlueEye"}]})",
       {}},
      {"a lock's hint gate, a fixture and a set item",
       R"({"type": "UnitShikakeSuji3", "m_EventNo": 2, "m_OnHint": true, "m_HintNo": 2},
          {"type": "HikidashiController", "m_OnOpenEvent": true, "m_EventNo": 3})",
       R"({"name": "Room", "components": [{"type": "RoomController", "m_SetItemEventNo": [0, 4], "m_SetItemObj": [".", "."]}]})",
       {"UI/Case.json: Case/Room: RoomController.m_SetItemEventNo: event 4 is never set: nothing in content or the "
        "game code records it",
        "UI/Case.json: Case: HikidashiController.m_EventNo: event 3 is never set: nothing in content or the game code "
        "records it"}},
      {"not an event",
       R"({"type": "DebugLockStandIn", "m_EventNo": 100})",
       "",
       {"UI/Case.json: Case: DebugLockStandIn.m_EventNo: event 100 is not an event number 0..99"}},
  };
  // Only the event lines: the room controller of some cases also lists its pieces.
  const auto events = [](Lines lines) {
    // Keeps the lines containing ": event ", the form in which these expectations are worded. A
    // row that expects nothing therefore proves only that no event is complained about, not that
    // the file has no errors.
    std::erase_if(lines, [](const std::string& l) { return l.find(": event ") == std::string::npos; });
    return lines;
  };
  for (const auto& c : cases)
    EXPECT_EQ(events(CheckWith({{"UI/Case", CaseObject(c.components, c.children)}}, "UI/Case.json")), c.expected)
        << c.name;
}

TEST_F(ContentCheckTest, EveryItemNeededIsGivenAndHasAPictureAndAName) {
  // One term is enough to have names checked at all: item 7 now has a name, and the other items
  // have none.
  Write("Data/Localization", R"({"languages": ["en"], "terms": {"Item/7": {"en": "Book"}}})");
  // The file is empty, so for this check a picture only has to exist; it is not decoded.
  Write("Items/book.png", "");
  const std::string give7 = R"({"name": "Get", "components": [{"type": "GetItemButton", "m_ItemNo": 7}]})";
  struct Case {
    const char* name;
    std::string components, children;
    Lines expected;
  };
  // The position in m_ItemSprite is the item's number: seven empty entries come first, so
  // "Items/book" belongs to item 7 and item 8 lies past the end. Missing pictures are reported
  // only in rows whose content has an ItemController, which is why items 9 and 10 draw no such
  // line in the row without one. ItemImage asks for neither a name nor a giver. Item 30 is one
  // past the last valid number.
  const Case cases[] = {
      {"nothing gives it",
       R"({"type": "UseItemButton", "m_ItemNo": 7})",
       "",
       {"UI/Case.json: Case: UseItemButton.m_ItemNo: item 7 is needed here but nothing gives it"}},
      {"a pickup gives it",
       R"({"type": "UseKeyButton", "m_ItemKeyNo": 7, "m_UnlockEventNo": 1, "m_UnlockScreenNo": 100})",
       give7,
       {}},
      {"no picture, no name",
       R"({"type": "SetItemButton", "m_ItemNo": 8, "m_EventNo": 2}, {"type": "ItemController", "m_ItemSprite": ["", "", "", "", "", "", "", "Items/book"]})",
       R"({"name": "Get", "components": [{"type": "GetItemButton", "m_ItemNo": 8}]})",
       {"UI/Case.json: Case: SetItemButton.m_ItemNo: item 8 has no name: no term \"Item/8\"",
        "UI/Case.json: Case: SetItemButton.m_ItemNo: item 8 has no picture in ItemController.m_ItemSprite"}},
      {"a tool for a pickup and a screen change by item",
       R"({"type": "GetItemButton", "m_ItemNo": 7, "m_OnUseItem": true, "m_UseItemNo": 9},
          {"type": "ScreenButton", "m_ScreenNo": 100, "m_OnChangeScreenForItem": true, "m_ItemNo": 10, "m_UseItemScreenNo": 100})",
       "",
       {"UI/Case.json: Case: GetItemButton.m_UseItemNo: item 9 has no name: no term \"Item/9\"",
        "UI/Case.json: Case: GetItemButton.m_UseItemNo: item 9 is needed here but nothing gives it",
        "UI/Case.json: Case: ScreenButton.m_ItemNo: item 10 has no name: no term \"Item/10\"",
        "UI/Case.json: Case: ScreenButton.m_ItemNo: item 10 is needed here but nothing gives it"}},
      {"a picture on a screen needs the item's picture only",
       R"({"type": "ItemImage", "m_ItemNo": 9}, {"type": "ItemController", "m_ItemSprite": []})",
       "",
       {"UI/Case.json: Case: ItemImage.m_ItemNo: item 9 has no picture in ItemController.m_ItemSprite"}},
      {"not an item",
       R"({"type": "GetItemButton", "m_ItemNo": 30})",
       "",
       {"UI/Case.json: Case: GetItemButton.m_ItemNo: item 30 is not an item number 0..29"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckWith({{"UI/Case", CaseObject(c.components, c.children)}}, "UI/Case.json"), c.expected) << c.name;
  // The jewel stand of the game code wants the three jewels.
  const auto code = CheckWith({{"UI/Case", CaseObject(R"({"type": "Screen560"})")}}, "(game code)");
  // Looks for this one line in the list, since the same screen may bring further errors of the
  // game code that are not the subject here.
  EXPECT_NE(std::find(code.begin(), code.end(),
                      "(game code): Screen560.OnSetJewelButton: item 15 is needed here but nothing gives it"),
            code.end())
      << Joined(code);
}

TEST_F(ContentCheckTest, EveryHintInTheOrderAndEveryAnswerButtonHasItsContent) {
  const std::string board = R"({"name": "Board", "components": [{"type": "HintBoard", "m_HintJunbanNo": [5]},
      {"type": "DebugLockStandIn", "m_EventNo": 5}]})";
  const std::string hint =
      R"({"name": "Hint5", "components": [{"type": "HintBase", "m_ScreenNo": [100], "m_OnAnswer": true}]})";
  const std::string answer = R"({"name": "Answer5", "components": [{"type": "AnswerBase", "m_ScreenNo": [100]}]})";
  // The three checks follow the chain from board to hint to answer, adding one file at a time.
  // Without the hint the board is at fault. With it, the error moves to the hint's own file,
  // because its answer button is on. With the answer there too, the hint file has no error.
  EXPECT_EQ(CheckWith({{"UI/Board", board}}, "UI/Board.json"),
            Lines{"UI/Board.json: Board: HintBoard.m_HintJunbanNo: no content \"Hint/Hint5\""});
  // The board is listed again because CheckWith deleted it after the check before.
  EXPECT_EQ(CheckWith({{"UI/Board", board}, {"Hint/Hint5", hint}}, "Hint/Hint5.json"),
            Lines{"Hint/Hint5.json: Hint5: HintBase.m_OnAnswer: no content \"Answer/Answer5\""});
  EXPECT_EQ(CheckWith({{"UI/Board", board}, {"Hint/Hint5", hint}, {"Answer/Answer5", answer}}, "Hint/Hint5.json"),
            Lines{});
}

TEST_F(ContentCheckTest, EveryTermIsInTheTableInEveryLanguage) {
  Write("Data/Localization", R"({"languages": ["en"], "terms": {"Board/Close": {"en": "Close"}}})");
  struct Case {
    const char* localize;
    Lines expected;
  };
  // "Board/Clsoe" is misspelt on purpose. A group is a prefix: "Board/" is satisfied by the single
  // term "Board/Close", while "Item/" matches no term in this table.
  const Case cases[] = {
      {R"({"type": "Localize", "m_Term": "Board/Close"})", {}},
      {R"({"type": "Localize", "m_Term": "Board/Clsoe"})",
       {"UI/Case.json: Case: Localize.m_Term: term \"Board/Clsoe\" is not in Data/Localization.json"}},
      {R"({"type": "Localize", "m_TermGroup": "Board/"})", {}},
      {R"({"type": "Localize", "m_TermGroup": "Item/"})",
       {"UI/Case.json: Case: Localize.m_TermGroup: no term in Data/Localization.json starts with \"Item/\""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckWith({{"UI/Case", CaseObject(c.localize)}}, "UI/Case.json"), c.expected) << c.localize;
  // The table itself has the game's twelve languages, each term a text in each.
  eng::Resources res(root_);
  // The helper Check sets no requirements, so the table with English alone passes in the rows
  // above. With the game's requirements set, the same table must fail.
  res.SetRequirements(game::GameContentRequirements());
  std::string all;
  for (const auto& e : game::CheckContent(res)) all += e.ToString() + "\n";
  // Only the start of the language list is compared, and below it one missing text stands for the
  // rest, so adding a language at the end does not break this test.
  EXPECT_NE(all.find("Data/Localization.json: needs \"languages\": [\"en\",\"ja\","), std::string::npos) << all;
  EXPECT_NE(all.find("term \"Board/Close\" has no \"ar\" text"), std::string::npos) << all;
}

// A hint page's piece below the room, and the sends that name drawers and doors by tag.
TEST_F(ContentCheckTest, PiecesFoundByPathExistAndTakeTheirMessage) {
  // Paths start below the tagged object and leave out its own name: "room1f/lid" is Room, then
  // room1f, then lid. The lid can take "Open", while bare has no component at all, so both a wrong
  // path and a wrong receiver can be tried.
  Write("Room/Room", R"({"name": "Room", "tag": "RoomController", "children": [{"name": "room1f", "children": [
      {"name": "lid", "components": [{"type": "CheckDoor"}]}, {"name": "bare"}]}]})");
  struct Case {
    const char* page;
    Lines expected;
  };
  // A common prefix is put directly before each entry, with no slash added: "room1f/" and "lid"
  // give "room1f/lid", which exists, and "bead" gives "room1f/bead", which does not. "lad" is a
  // misspelt "lid". A missing tag is reported once for each path that depends on it, hence four
  // lines for the four dials of "Desk".
  const Case cases[] = {
      {R"({"type": "HintPage", "m_OnSendPass1": true, "m_SendPass1": "room1f/lid", "m_SendMessagePass1": "Open"})", {}},
      {R"({"type": "HintPage", "m_OnSendPass1": true, "m_SendPass1": "room1f/lad", "m_SendMessagePass1": "Open"})",
       {"UI/Case.json: Case: HintPage.m_SendPass1: \"room1f/lad\" names no object below the object tagged "
        "\"RoomController\""}},
      {R"({"type": "HintPage", "m_OnSendPass2": true, "m_SendPass2": "room1f/bare", "m_SendMessagePass2": "Open"})",
       {"UI/Case.json: Case: HintPage.m_SendPass2: no component of \"room1f/bare\" handles \"Open\" (no components)"}},
      {R"({"type": "HintPage", "m_OnHikidashi3Open": true})",
       {"UI/Case.json: Case: HintPage.m_OnHikidashi3Open: no object in content carries the tag \"Hikidashi3\""}},
      // A hint or answer that puts room pieces into other states.
      {R"({"type": "Hint41"})",
       {"UI/Case.json: Case: Hint41.room pieces: \"elevator\" names no object below the object tagged "
        "\"RoomController\""}},
      // A lock's pieces: below "RoomController" or its own m_Tag, with the kind's common prefix.
      {R"({"type": "UnitShikakeKinkoDial", "m_EventNo": 1, "m_DialPass": "room1f/lid"})", {}},
      {R"({"type": "UnitShikakeKinkoDial", "m_EventNo": 1, "m_DialPass": "room1f/dial"})",
       {"UI/Case.json: Case: UnitShikakeKinkoDial.m_DialPass: \"room1f/dial\" names no object below the object "
        "tagged \"RoomController\""}},
      {R"({"type": "UnitShikakeKinkoDial", "m_EventNo": 1})",
       {"UI/Case.json: Case: UnitShikakeKinkoDial.m_DialPass: no path given: a piece below \"RoomController\" is "
        "looked up here"}},
      {R"({"type": "UnitShikakeDial4", "m_EventNo": 1, "m_Tag": "Desk", "m_Dial1Pass": "d1", "m_Dial2Pass": "d2",
          "m_Dial3Pass": "d3", "m_Dial4Pass": "d4"})",
       {"UI/Case.json: Case: UnitShikakeDial4.m_Dial1Pass: no object in content carries the tag \"Desk\"",
        "UI/Case.json: Case: UnitShikakeDial4.m_Dial2Pass: no object in content carries the tag \"Desk\"",
        "UI/Case.json: Case: UnitShikakeDial4.m_Dial3Pass: no object in content carries the tag \"Desk\"",
        "UI/Case.json: Case: UnitShikakeDial4.m_Dial4Pass: no object in content carries the tag \"Desk\""}},
      {R"({"type": "UnitShikakeSoroban5x3", "m_EventNo": 1, "m_ObjKyotsuPass": "room1f/", "m_Obj2Pass": ["lid", "bead"]})",
       {"UI/Case.json: Case: UnitShikakeSoroban5x3.m_Obj2Pass: \"room1f/bead\" names no object below the object "
        "tagged \"RoomController\""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckWith({{"UI/Case", CaseObject(c.page)}}, "UI/Case.json"), c.expected) << c.page;
}

// What the game code itself looks up by path: the room's named pieces, the moon
// ornaments and the picture to share.
TEST_F(ContentCheckTest, PiecesAndResourcesTheCodeLooksUpExist) {
  Write("Room/Room", R"({"name": "Room", "tag": "RoomController", "components": [{"type": "RoomController"}],
      "children": [{"name": "elevator"}]})");
  Write("UI/Share", R"({"name": "Share", "components": [{"type": "ShareButton"}]})");
  // Only moon 3 gets a template, so that a present and a missing number can be told apart below.
  Write("Original/elevator_door_moon3", R"({"name": "Moon"})");
  const auto room = CheckOf("Room/Room.json");
  // Searches for a full line, since the room controller looks up many pieces and this small room
  // lacks nearly all of them.
  const auto has = [&room](const std::string& line) { return std::find(room.begin(), room.end(), line) != room.end(); };
  const std::string below = "\" names no object below the object tagged \"RoomController\"";
  // Each path is judged by itself and to its full depth: "elevator" exists and is not reported,
  // while "elevator/elevator_door_L" is, because nothing lies below the elevator here. Joined
  // prints what was really reported.
  EXPECT_FALSE(has("Room/Room.json: Room: RoomController.pieces: \"elevator" + below)) << Joined(room);
  EXPECT_TRUE(has("Room/Room.json: Room: RoomController.pieces: \"elevator/elevator_door_L" + below)) << Joined(room);
  EXPECT_TRUE(has("Room/Room.json: Room: RoomController.riddleMoon: no template \"Original/elevator_door_moon0\""));
  EXPECT_FALSE(has("Room/Room.json: Room: RoomController.riddleMoon: no template \"Original/elevator_door_moon3\""));
  EXPECT_EQ(CheckOf("UI/Share.json"),
            Lines{"UI/Share.json: Share: ShareButton.share picture: no picture \"Share/shareImage\""});
}

// A named effect that is sent must have a clip: content's own sends name theirs, and the
// effects the game code plays need theirs whether content sends them or not.
TEST_F(ContentCheckTest, NamedEffectsThatAreSentHaveAClip) {
  // Four letters are no playable sound, but the check passes with them, so a clip only needs its
  // file. Content names it without the extension, as "Sound/clip".
  Write("Sound/clip.wav", "RIFF");
  // Every clip set but one the code plays (PlayTapSound) and one only content sends (PlaySwitchSound).
  std::string clips;
// Runs once for each effect in OBS_NAMED_EFFECTS and appends a setting such as , "m_X":
// "Sound/clip" for a field m_X. The comma comes first because the text follows the "type" entry.
// An effect added to that list gets its clip here without a change to this test, and the two
// fields named in the condition stay empty.
#define OBS_TEST_CLIP(Message, Field)                                                \
  if (std::string(#Field) != "m_TapSound" && std::string(#Field) != "m_SwitchSound") \
    clips += ", \"" #Field "\": \"Sound/clip\"";
  OBS_NAMED_EFFECTS(OBS_TEST_CLIP)
#undef OBS_TEST_CLIP
  Write("Sound/Mixer",
        R"({"name": "Mixer", "tag": "AudioMixerController", "components": [{"type": "AudioMixerController")" + clips +
            "}]}");
  const std::string tapSound =
      "Sound/Mixer.json: Mixer: AudioMixerController.m_TapSound: empty, but the game code plays \"PlayTapSound\"";
  // m_SwitchSound is empty as well but is not reported, because nothing in the content sends its
  // message yet. The tap sound is reported regardless, since the game code plays it.
  EXPECT_EQ(CheckOf("Sound/Mixer.json"), Lines{tapSound});
  struct Case {
    const char* sound;  // a hinged door's sound message
    Lines expected;
  };
  // The three outcomes of a named sound: a message with a clip, a message whose clip is empty, and
  // a name that is no message of the mixer. The fault is listed under the file that sends it, and
  // for the empty clip the line also names the mixer's file and field.
  const Case cases[] = {
      {"PlayOpenHirakidoSound", {}},
      {"PlaySwitchSound",
       {"UI/Case.json: Case: HirakiController.m_SoundName: \"PlaySwitchSound\" plays nothing: Sound/Mixer.json: "
        "AudioMixerController.m_SwitchSound is empty"}},
      {"PlayDoorSound",
       {"UI/Case.json: Case: HirakiController.m_SoundName: no component of the object tagged \"AudioMixerController\" "
        "handles \"PlayDoorSound\" (AudioMixerController)"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        CheckWith(
            {{"UI/Case", CaseObject(std::string(R"({"type": "HirakiController", "m_OnSound": true, "m_SoundName": ")") +
                                    c.sound + "\"}")}},
            "UI/Case.json"),
        c.expected)
        << c.sound;
}

// A folder without the camera table (an empty one, a wrong --content) reports the table
// once, in the list, and logs nothing besides; a broken table is one error too, not one
// per screen.
TEST_F(ContentCheckTest, AMissingOrBrokenCameraTableIsReportedOnceInTheList) {
  struct Case {
    const char* table;  // the camera table's text, or null for no file
    const char* expected;
  };
  // The second table breaks off in the middle of its JSON. Its expected text is just the file's
  // path, because the start of the line is all that is compared and the rest is left open.
  const Case cases[] = {
      {nullptr, "Data/RoomCameraPos.json: missing: the game needs this table"},
      {"{\"sheets\": [", "Data/RoomCameraPos.json"},
  };
  for (const auto& c : cases) {
    // Takes away the table written by SetUp. In the second round there may be a file or none;
    // removing a file that is not there is no error.
    fs::remove(root_ / "Data/RoomCameraPos.json");
    if (c.table) Write("Data/RoomCameraPos", c.table);
    eng::Resources res(root_);
    res.SetRequirements(game::GameContentRequirements());
    testsupport::LogCapture log;
    std::vector<std::string> errors;
    for (const auto& e : game::CheckContent(res)) errors.push_back(e.ToString());
    int mentions = 0;
    // Adds one for each line that names the table anywhere in it. Screen 100 is in the content and
    // has no row to be found now, so a complaint per screen would push the count above one.
    for (const auto& e : errors) mentions += e.find("Data/RoomCameraPos") != std::string::npos;
    EXPECT_EQ(mentions, 1) << Joined(errors);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(c.expected, 0) == 0; }))
        << Joined(errors);
    // Silence is asked for only when the file is missing; what a broken table writes to the log is
    // not tested.
    if (!c.table) {
      EXPECT_FALSE(log.Contains("RoomCameraPos")) << Joined(log.lines());
    }
  }
}

// A row of the story table whose class or step is misspelt would never apply and
// silently check nothing: each names a game class, and a step run by a message is one
// of that class's messages.
TEST(GameContentCheckTest, EveryStoryTableRowNamesAClassAndItsStep) {
  // These last tests use no fixture, so each registers the game's types itself and does not depend
  // on another test having run first.
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  for (const auto& use : game::story::kFixedNumbers) {
    const eng::TypeInfo* type = eng::TypeRegistry::Global().Find(use.component);
    // Ends the test at an unknown class, since the next step reads through the pointer.
    ASSERT_NE(type, nullptr) << use.component;
    // Rows not marked sentOnly are checked for their class alone, because their step need not be a
    // message.
    if (use.sentOnly) {
      EXPECT_TRUE(type->messages.Has(std::string(use.step))) << use.component << "." << use.step;
    }
  }
}

TEST(GameContentCheckTest, TheGamesContentPasses) {
  game::RegisterGameTypes(eng::TypeRegistry::Global());
  // Reads the folder the build names in OBS_CONTENT_DIR, not a temporary one. On a failure every
  // error line is printed, so one run shows all that is wrong with the content.
  eng::Resources res(OBS_CONTENT_DIR);
  std::vector<std::string> lines;
  for (const auto& e : game::CheckContent(res)) lines.push_back(e.ToString());
  EXPECT_TRUE(lines.empty()) << Joined(lines);
}

}  // namespace
