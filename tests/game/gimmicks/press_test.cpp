/*
 * Tests locks opened by pressing buttons, lamps or switches. Each press goes into a list inside
 * the component, and OK compares that list with the answer; a refused OK clears it in the press
 * order and lamp locks. Since the list is not in a static table, each new lock starts empty. Room
 * buttons run a short motion and drop taps until it ends, so those tests wait 0.15 s between
 * presses, while screen buttons and lamps need no wait.
 */
#include "gimmick_fixture.h"
#include "game/gimmicks/PressLocks.h"

namespace gimmicktest {
namespace {

using Press = GimmickTest;

// One lock and one try: the component JSON, the messages to send, and the list expected just
// before OK.
struct OrderCase {
  const char* name;
  std::string component;
  std::vector<std::string> taps;
  std::vector<int> input;  // recorded before OK
  bool opens;
};

// Four buttons b1..b9 below "panel" serve every kind; each press runs its whole motion.
TEST_F(Press, EachKindRecordsByItsRule) {
  // The buttons stay in the room for all the cases, and each kind names as many of them as it
  // uses.
  for (int i = 1; i <= 9; ++i) Piece("panel/b" + std::to_string(i));
  const std::string three = R"("m_Button1Pass": "panel/b1", "m_Button2Pass": "panel/b2", "m_Button3Pass": "panel/b3")";
  const std::string four = three + R"(, "m_Button4Pass": "panel/b4")";
  const std::string six = four + R"(, "m_Button5Pass": "panel/b5", "m_Button6Pass": "panel/b6")";
  // The fill kinds write from the left and, when full, empty the list for the next press: six 1s
  // and then a 2 give 2, 0, 0, 0, 0, 0. The last-six kind shifts instead, so 1 to 6 and another 1
  // leave 2, 3, 4, 5, 6, 1. Unused places stay 0, which is why an answer padded with zeros matches
  // three presses. Left records 1 and right records 2.
  const OrderCase cases[] = {
      {"fill: six presses of four buttons", R"({"type": "UnitShikakeButtonOshi4", "m_Kaito": [3, 1, 4, 2, 2, 1], )" + four + "}",
       {"OnButton3", "OnButton1", "OnButton4", "OnButton2", "OnButton2", "OnButton1"}, {3, 1, 4, 2, 2, 1}, true},
      {"fill: the seventh press starts a new try",
       R"({"type": "UnitShikakeButtonOshi4", "m_Kaito": [1, 1, 1, 1, 1, 1], )" + four + "}",
       {"OnButton1", "OnButton1", "OnButton1", "OnButton1", "OnButton1", "OnButton1", "OnButton2"}, {2, 0, 0, 0, 0, 0},
       false},
      {"fewer presses than the answer", R"({"type": "UnitShikakeButtonOshi3", "m_Ango": [1, 2, 3, 0, 0, 0], )" + three + "}",
       {"OnButton1", "OnButton2", "OnButton3"}, {1, 2, 3, 0, 0, 0}, true},
      {"last six", R"({"type": "UnitShikakeButtonOshi6", "m_Ango": [2, 3, 4, 5, 6, 1], )" + six + "}",
       {"OnButton1", "OnButton2", "OnButton3", "OnButton4", "OnButton5", "OnButton6", "OnButton1"},
       {2, 3, 4, 5, 6, 1}, true},
      {"nine buttons: 0 records 1, 8 records 9",
       R"({"type": "UnitShikakeButtonOshi9", "m_Kaito": [1, 9], "m_ButtonPass": ["panel/b1", "panel/b2", "panel/b3",
           "panel/b4", "panel/b5", "panel/b6", "panel/b7", "panel/b8", "panel/b9"]})",
       {"OnButton0", "OnButton8"}, {1, 9}, true},
      {"left and right", R"({"type": "UnitShikakeButtonOshiLR", "m_Ango": [1, 1, 2], "m_LeftButtonPass": "panel/b1",
           "m_RightButtonPass": "panel/b2"})",
       {"OnLeftButton", "OnLeftButton", "OnRightButton"}, {1, 1, 2}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened wants exactly one unlock message in the log, so the one from the case before has to
    // go.
    ClearHeard();
    // The shared base type lets a single loop read the list of every kind.
    auto* g = Make<game::ShikakePressOrder>(c.component);
    ASSERT_NE(g, nullptr);
    Send("MoveEnd");
    Inputs(c.taps, 0.15f);
    // Has to be read before OK, since a refusal sets the list back to zeros.
    EXPECT_EQ(g->m_InputAngoTBL, c.input);
    Send("OnOKButton");
    EXPECT_EQ(Opened(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(g->m_InputAngoTBL, std::vector<int>(c.input.size(), 0)) << "a refused OK clears";
    }
    Leave();
  }
}

TEST_F(Press, ThePushMotionMovesTheButtonInAndBackAndDropsTapsMeanwhile) {
  eng::Object* b = Piece("panel/b1");
  b->SetLocalPosition({1, 2, 3});
  b->SetLocalEulerAngles({0, 90, 0});  // its forward axis is the room's +x
  Piece("panel/b2");
  auto* g = Make<game::ShikakePressOrder>(R"({"type": "UnitShikakeButtonOshi4", "m_Button1Pass": "panel/b1",
      "m_Button2Pass": "panel/b2", "OsuHoko": "forward", "m_MoveValue": 0.1})");
  Send("OnButton1");
  EXPECT_NEAR(b->localPosition().x, 1.1f, 1e-4f) << "in at once";
  Send("OnButton2");  // dropped while busy, without sound
  // The button is still in at 0.05 s, and the press must not be in the list yet.
  Wait(0.05f);
  EXPECT_NEAR(b->localPosition().x, 1.1f, 1e-4f);
  EXPECT_EQ(g->m_InputAngoTBL[0], 0) << "recorded only once it is back";
  // By 0.15 s the button is back at x 1 and its number is recorded. The 2 is missing from the list
  // because that tap came during the motion.
  Wait(0.1f);
  EXPECT_NEAR(b->localPosition().x, 1.f, 1e-4f);
  EXPECT_EQ(g->m_InputAngoTBL, (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Count("PlayButtonTapSound"), 1u);
}

TEST_F(Press, DirectionsPastTheKindsLastCountAsItsLast) {
  eng::Object* b = Piece("panel/b1");
  Make<game::ShikakePressOrder>(R"({"type": "UnitShikakeButtonOshi3", "m_Button1Pass": "panel/b1",
      "OsuHoko": "up", "m_MoveValue": 0.1})");
  Send("OnButton1");
  // The piece starts at the origin without rotation, so a push of 0.1 to the left shows directly
  // as x = -0.1.
  EXPECT_NEAR(b->localPosition().x, -0.1f, 1e-4f) << "up is past a four-way kind: left";
  EXPECT_NEAR(b->localPosition().y, 0.f, 1e-4f);
}

TEST_F(Press, GuideMarksShowTheRecordedPresses) {
  Piece("panel/b1");
  // The answer has three entries, so a try is full after three presses. The colours are set in 0
  // to 255 and compared below in 0 to 1.
  Make<game::ShikakePressOrder>(R"({"type": "UnitShikakeButtonOshi4", "m_Kaito": [1, 1, 1], "m_Button1Pass": "panel/b1",
      "m_GuideColorOn": [255, 0, 0, 255], "m_GuideColorOff": [0, 0, 255, 255]})");
  auto mark = [this](int i) { return gimmick_->Find("GuideObj/checkImage" + std::to_string(i)); };
  // The size also shows the state: 0.6 for an open place and 1 for a recorded press.
  EXPECT_FLOAT_EQ(mark(1)->localScale().x, 0.6f);
  Inputs({"OnButton1"}, 0.15f);
  EXPECT_FLOAT_EQ(mark(1)->localScale().x, 1.f);
  EXPECT_EQ(mark(1)->GetComponent<eng::Image>()->m_Color, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(mark(2)->GetComponent<eng::Image>()->m_Color, (eng::Color{0, 0, 1, 1}));
  // These make four presses in all. The fourth empties the list and fills its first place, so mark
  // 1 is on and mark 2 is off again.
  Inputs({"OnButton1", "OnButton1", "OnButton1"}, 0.15f);
  EXPECT_FLOAT_EQ(mark(1)->localScale().x, 1.f) << "the fourth press is the first of a new try";
  EXPECT_FLOAT_EQ(mark(2)->localScale().x, 0.6f);
}

TEST_F(Press, TheScreenButtonsPlayThePanelSoundAndHideTheGuideOnOpening) {
  // No button paths are given: this kind is pressed on the screen itself.
  Make<game::ShikakePressOrder>(R"({"type": "UnitShikakeButtonOshi2UI", "m_Kaito": [1, 2, 2, 1]})");
  Send("MoveEnd");
  EXPECT_TRUE(gimmick_->Find("GuideObj")->activeSelf());
  // All four presses must count with no frame between them, so this kind has no busy time.
  Inputs({"OnButton1", "OnButton2", "OnButton2", "OnButton1"}, 0);
  EXPECT_EQ(Count("PlayPanelButtonSound"), 4u);
  EXPECT_EQ(Count("PlayButtonTapSound"), 0u);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
  EXPECT_FALSE(gimmick_->Find("GuideObj")->activeSelf());
}

TEST_F(Press, InputStartsEmptyOnEveryVisit) {
  Piece("panel/b1");
  const char* json = R"({"type": "UnitShikakeButtonOshi4", "m_Kaito": [1, 1], "m_Button1Pass": "panel/b1"})";
  Make<game::ShikakePressOrder>(json);
  Inputs({"OnButton1"}, 0.15f);
  Leave();
  auto* g = Make<game::ShikakePressOrder>(json);
  // The list is as long as the answer, which has two entries here.
  EXPECT_EQ(g->m_InputAngoTBL, (std::vector<int>{0, 0}));
}

TEST_F(Press, TenLampsLitOnceEachInOrder) {
  std::string paths;
  for (int i = 1; i <= 10; ++i) {
    Piece("lamps/l" + std::to_string(i));
    paths += (i > 1 ? ",\"" : "\"") + std::string("lamps/l") + std::to_string(i) + "\"";
  }
  auto* g = Make<game::UnitShikakeJunbanOshi10>(R"({"type": "UnitShikakeJunbanOshi10", "m_ButtonPass": [)" + paths +
                                                R"(], "m_OffColor": [0, 0, 0, 255], "m_OnColor": [255, 255, 255, 255],
      "m_Kaito": [10, 9, 8, 7, 6, 5, 4, 3, 2, 1]})");
  auto colour = [this](int i) {
    return room_->Find("lamps/l" + std::to_string(i))->GetComponent<eng::MeshRenderer>()->material().color;
  };
  // The lock paints the lamps in the off colour as soon as it is made, before any message.
  EXPECT_EQ(colour(3), (eng::Color{0, 0, 0, 1}));
  Inputs({"OnButton3", "OnButton3"}, 0);
  EXPECT_EQ(Count("PlayButtonTapSound"), 1u) << "a lit lamp takes no second tap";
  EXPECT_EQ(colour(3), (eng::Color{1, 1, 1, 1}));
  // A single lit lamp is not the answer, so this OK is refused and the next try starts from an
  // empty list.
  Send("OnOKButton");
  EXPECT_EQ(colour(3), (eng::Color{0, 0, 0, 1})) << "a refused OK puts every lamp out";
  EXPECT_EQ(g->m_InputAngo, std::vector<int>(10, 0));
  // Lamp 3 can be lit again here only because the refused OK put it out.
  for (int i = 10; i >= 1; --i) Send(eng::MessageId("OnButton" + std::to_string(i)));
  EXPECT_EQ(g->m_InputAngo, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  Send("OnButton5");
  // The index rests on the last slot, 9, and does not run on to 10, which would lie outside the
  // list.
  EXPECT_EQ(g->m_InputAngoIndex, 9) << "a full list stays as it is";
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

TEST_F(Press, EighteenSwitchesFlipAtTheBottomOfThePress) {
  std::string paths;
  for (int i = 1; i <= 18; ++i) {
    Piece("grid/s" + std::to_string(i));
    paths += (i > 1 ? ",\"" : "\"") + std::string("grid/s") + std::to_string(i) + "\"";
  }
  // The answer is a string with one character for each switch: here only the first and the last
  // are on.
  auto* g = Make<game::UnitShikakeSwitchOshi18>(R"({"type": "UnitShikakeSwitchOshi18", "m_ButtonPass": [)" + paths +
                                                R"(], "m_Kaito": "100000000000000001"})");
  Send("OnButton2");
  // At 0.06 s the button is still moving, yet the switch has changed. The press order locks record
  // only once the button is back.
  Wait(0.06f);
  EXPECT_EQ(g->m_AngoTBL[1], "1") << "on before the button is back";
  // Brings the time to about 0.16 s, so that the motion is over and the second tap is taken.
  Wait(0.1f);
  Send("OnButton2");
  Wait(0.15f);
  EXPECT_EQ(g->m_AngoTBL[1], "0") << "twice is off";
  // Switch 2 is off again by now, so these two presses leave exactly the pattern of the answer.
  Inputs({"OnButton1", "OnButton18"}, 0.15f);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

}  // namespace
}  // namespace gimmicktest
