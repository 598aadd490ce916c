/*
 * Checks the behaviour that different locks share: input waits for MoveEnd, OK compares the entry
 * with the answer and the hint gate, and opening sets the event flag and sends the optional side
 * effects. Digit locks serve for most cases because their entry changes without a turning time.
 * That entry lives in static tables that outlast the screen, so a test that needs a fresh start
 * has to reset them. The last tests feed in bad settings and expect a log line instead of a crash.
 */
#include "game/gimmicks/DialLocks.h"
#include "game/gimmicks/WheelLocks.h"
#include "gimmick_fixture.h"

namespace gimmicktest {
namespace {

using Frame = GimmickTest;

// Suji4 carries every shared setting (list gate, item removal), so it stands in for
// the frame here.
TEST_F(Frame, TapAreasWaitForTheCameraThenTheRightEntryOpensWithEverySideEffect) {
  auto* g = Make<game::UnitShikakeSuji4>(R"({"type": "UnitShikakeSuji4", "m_Ango": "1020", "m_EventNo": 33,
      "m_OnDeleteItem": true, "m_DeleteItemNo": 5, "m_OnMoveScreenAfterUnlock": true, "m_MoveScreenNo": 120})");
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(Buttons());
  EXPECT_FALSE(gimmick_->Find("GrpTextObj")->activeSelf());
  Send("MoveEnd");
  EXPECT_EQ(Heard(), std::vector<std::string>{"DispLockImage true"});
  EXPECT_TRUE(Buttons());
  EXPECT_TRUE(gimmick_->Find("GrpTextObj")->activeSelf());

  ClearHeard();
  // With zero seconds no frame runs between the messages, so each must take effect as it is sent.
  // The entry becomes 1010, one step short of 1020.
  Inputs({"OnButton1", "OnButton3", "OnOKButton"}, 0);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"PlayButtonTapSound", "PlayButtonTapSound", "PlayLockKeySound"}));
  EXPECT_FALSE(AC::eventInfo[33]);
  EXPECT_EQ(AC::shikakeSuji4Pass, (std::array<int, 4>{1, 0, 1, 0})) << "a wrong entry is kept";
  ClearHeard();
  // The third digit goes from 1 to 2, which completes 1020.
  Send("OnButton3");
  // Removes the tap sound, so that the list compared below holds only what opening sends, in
  // order.
  ClearHeard();
  Send("OnOKButton");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"UnlockLockImage", "DeleteItem 5", "UnDispMoveButton"}));
  EXPECT_TRUE(AC::eventInfo[33]);
  EXPECT_FALSE(Buttons()) << "no input after opening";
  EXPECT_TRUE(gimmick_->Find("GrpTextObj")->activeSelf()) << "the right entry stays on show";
  // The screen change must come between 0.9 s and 1.1 s after opening. The two counts catch one
  // that is early, late or repeated.
  Wait(0.9f);
  EXPECT_EQ(Count("OnScreenButton 120"), 0u);
  Wait(0.2f);
  EXPECT_EQ(Count("OnScreenButton 120"), 1u);
}

TEST_F(Frame, WithoutTheOptionsOpeningOnlyUnlocksAndSaves) {
  // The answer equals the state after a reset, so OK opens without a tap.
  auto* g = Make<game::UnitShikakeSuji3>(R"({"type": "UnitShikakeSuji3", "m_Ango": "000", "m_EventNo": 12})");
  ASSERT_NE(g, nullptr);
  Send("MoveEnd");
  ClearHeard();
  Send("OnOKButton");
  // Long enough to outlast the delayed screen change, so its absence from the list means that it
  // was not sent.
  Wait(1.5f);
  EXPECT_EQ(Heard(), std::vector<std::string>{"UnlockLockImage"});
  EXPECT_TRUE(AC::eventInfo[12]);
}

struct GateCase {
  const char* name;
  const char* kind;
  // When this is empty the test leaves the key out of the JSON, and the default of the kind
  // applies.
  const char* hint;  // m_HintNo as content writes it
  std::vector<int> flagsSet;
  bool opens;
};

// A list opens only when each of its flags is set, so an empty one is open at once. The defaults
// differ: the Suji4 list holds flag 0 and blocks while that flag is unset, whereas the Zukei4 list
// is empty.
TEST_F(Frame, HintGateWithOneFlagOrAList) {
  const GateCase cases[] = {
      {"one flag, not set", "UnitShikakeSuji3", "7", {}, false},
      {"one flag, set", "UnitShikakeSuji3", "7", {7}, true},
      {"list, one of two set", "UnitShikakeSuji4", "[7, 8]", {8}, false},
      {"list, both set", "UnitShikakeSuji4", "[7, 8]", {7, 8}, true},
      {"empty list is open", "UnitShikakeSuji4", "[]", {}, true},
      {"default list holds flag 0", "UnitShikakeSuji4", "", {}, false},
      {"shape default list is empty", "UnitShikakeZukei4", "", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are static and outlive the screen. Without this reset, flag 40 from a case that
    // opened would make a later refusal fail its check.
    game::ResetProcessState();
    game::ResetShikakeTables();
    ClearHeard();
    for (int f : c.flagsSet) AC::eventInfo[static_cast<std::size_t>(f)] = true;
    // Each kind wants its own form of answer: an array, three digits or four digits. All are zeros
    // and match the reset tables, so the gate alone decides the result.
    std::string json = std::string(R"({"type": ")") + c.kind + R"(", "m_Ango": )" +
                       (std::string(c.kind) == "UnitShikakeZukei4" ? "[0,0,0,0]" : (std::string(c.kind) == "UnitShikakeSuji3" ? "\"000\"" : "\"0000\"")) +
                       R"(, "m_EventNo": 40, "m_OnHint": true)" + (*c.hint ? std::string(", \"m_HintNo\": ") + c.hint : "") + "}";
    ASSERT_NE(Make<game::UnitShikake>(json), nullptr);
    Send("MoveEnd");
    Send("OnOKButton");
    EXPECT_EQ(Opened(), c.opens);
    // A refusal by the gate sounds the same as a wrong entry.
    EXPECT_EQ(Count("PlayLockKeySound"), c.opens ? 0u : 1u);
    EXPECT_EQ(AC::eventInfo[40], c.opens);
    Leave();
  }
}

TEST_F(Frame, ARightEntryRefusedByTheGateOpensOnceTheHintIsSeen) {
  Make<game::UnitShikakeSuji3>(R"({"type": "UnitShikakeSuji3", "m_Ango": "100", "m_EventNo": 40,
      "m_OnHint": true, "m_HintNo": 9})");
  Send("MoveEnd");
  Send("OnButton1");
  Send("OnOKButton");
  EXPECT_FALSE(Opened());
  // The flag changes while the lock is on screen, and no tap follows. The lock must therefore read
  // it at each OK and not once at the start.
  AC::eventInfo[9] = true;
  Send("OnOKButton");
  EXPECT_TRUE(Opened()) << "the wheels kept the entry";
}

TEST_F(Frame, TheHintSettingMustHaveTheFormOfItsKind) {
  testsupport::LogCapture log;
  // Written by hand because Make expects the template to load. Suji3 takes a single number, and
  // the list makes the whole Instantiate call return null.
  Write("Screen/Screen901.json", R"({"name": "S", "children": [{"name": "G", "tag": "UnitShikake",
      "components": [{"type": "UnitShikakeSuji3", "m_HintNo": [1, 2]}]}]})");
  EXPECT_EQ(world_->Instantiate("Screen/Screen901", screens_), nullptr);
  EXPECT_TRUE(log.Contains("m_HintNo")) << "the bad setting is named";
}

TEST_F(Frame, AnEntrySurvivesLeavingAndIsResetByTheRoomSetUp) {
  Make<game::UnitShikakeSuji3>(R"({"type": "UnitShikakeSuji3", "m_Ango": "210"})");
  Send("MoveEnd");
  Inputs({"OnButton1", "OnButton1", "OnButton2"}, 0);
  Leave();
  Make<game::UnitShikakeSuji3>(R"({"type": "UnitShikakeSuji3", "m_Ango": "210"})");
  // Looks gimmick_ up at each call, so the same lambda serves the second and the third lock.
  auto text = [this](int i) {
    return gimmick_->Find("GrpTextObj/Text" + std::to_string(i))->GetComponent<eng::Text>()->m_Text;
  };
  // The kept entry is already in the texts before MoveEnd arrives.
  EXPECT_EQ(text(1) + text(2) + text(3), "210");
  Send("MoveEnd");
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
  Leave();
  game::ResetShikakeTables();
  Make<game::UnitShikakeSuji3>(R"({"type": "UnitShikakeSuji3", "m_Ango": "210"})");
  EXPECT_EQ(text(1) + text(2) + text(3), "000");
}

TEST_F(Frame, MissingPiecesAndRoomAreLoggedNotFatal) {
  testsupport::LogCapture log;
  // Without the tag no object can be found as the room.
  room_->SetTag("");
  Make<game::UnitShikakeSuji3>(R"({"type": "UnitShikakeSuji3", "m_Ango": "12"})");
  EXPECT_TRUE(log.Contains("m_Ango = \"12\" should hold 3 digits"));
  Send("MoveEnd");
  // The first two digits match and the third holds 0, so a lock that took the missing digit for 0
  // would open here.
  AC::shikakeSuji3Pass = {1, 2, 0};
  Send("OnOKButton");
  EXPECT_FALSE(Opened()) << "a missing answer digit never matches";
}

// A piece setting left empty names no piece: the lock must not take the room root for
// its dial and turn the whole room.
TEST_F(Frame, AnEmptyPiecePathIsAMissingPieceNotTheRoom) {
  testsupport::LogCapture log;
  room_->SetLocalEulerAngles({0, 0, 0});
  Make<game::UnitShikakeKinkoDial>(R"({"type": "UnitShikakeKinkoDial"})");
  EXPECT_TRUE(log.Contains("m_DialPass = \"\" names no piece")) << log.lines().size();
  Send("MoveEnd");
  // The tap goes through the normal turn path with no dial to move. A turn applied to the room
  // root would show in its angle below.
  Send("OnRightButton");
  Wait(0.15f);
  EXPECT_NEAR(room_->localEulerAngles().z, 0.f, 0.01f);
}

}  // namespace
}  // namespace gimmicktest
