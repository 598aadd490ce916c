/*
 * Drives lock components with the messages that button taps send, then checks the static entry
 * tables in AC, the scene objects that show the entry, and whether the lock opened. Each test
 * creates the objects named in the JSON first, builds the component with Make, and then sends
 * OnButtonN and OnOKButton. The tables count from 0 and wrap back to 0, so a test can pass through
 * the full cycle and still reach its answer with later taps. The waits let slides and turns finish
 * where a lock has them.
 */
#include "gimmick_fixture.h"
#include "game/gimmicks/StateLocks.h"

namespace gimmicktest {
namespace {

using States = GimmickTest;

// The cycle is 0 upright, 1 up, 2 upright, 3 down. States 0 and 2 look the same at angle 0, but
// only 2 matches m_Ango here, so the table has to be checked as well as the angle.
TEST_F(States, ASwitchGoesUpUprightDownUprightAndTheTwoUprightsDiffer) {
  eng::Object* lever = Piece("box/sw1");
  for (int i = 2; i <= 5; ++i) Piece("box/sw" + std::to_string(i));
  std::string paths;
  // Each entry begins with a comma because the text is appended after the m_Ango array, before the
  // closing brace.
  for (int i = 1; i <= 5; ++i) paths += ", \"m_SwitchButton" + std::to_string(i) + "Pass\": \"box/sw" + std::to_string(i) + "\"";
  Make<game::UnitShikakeSwitch5>(R"({"type": "UnitShikakeSwitch5", "Type": "x", "m_Ango": [2, 0, 0, 0, 0])" + paths + "}");
  Send("MoveEnd");
  const int states[] = {1, 2, 3, 0};
  const float angles[] = {325, 0, 35, 0};  // -35 shows as 325
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Send("OnButton1");
    // No time passes between the two sends. If the second one counted, the first pass would end in
    // state 2 instead of 1.
    Send("OnButton1");  // dropped while the lever moves
    Wait(0.15f);
    EXPECT_EQ(AC::shikakeSwitch5Pass[0], states[i]);
    // The remainder folds the difference into -180 to 180, so an angle read as 359.95 still counts
    // as close to 0.
    EXPECT_NEAR(std::remainder(lever->eulerAngles().x - angles[i], 360.f), 0.f, 0.1f);
    if (i == 0) {
      Send("OnOKButton");
      EXPECT_FALSE(Opened()) << "up is not the upright state 2";
    }
  }
  // The loop left the lever at 0, so two taps give 2. The other four levers were never touched and
  // match their zeros.
  Inputs({"OnButton1", "OnButton1", "OnOKButton"}, 0.15f);
  EXPECT_TRUE(Opened()) << "upright after coming back from up";
}

TEST_F(States, AToggleSlidesCentreLeftCentreRight) {
  eng::Object* t = Piece("t1");
  for (int i = 2; i <= 5; ++i) Piece("t" + std::to_string(i));
  std::string paths;
  for (int i = 1; i <= 5; ++i) paths += ", \"m_ToggleButton" + std::to_string(i) + "Pass\": \"t" + std::to_string(i) + "\"";
  Make<game::UnitShikakeToggle5>(R"({"type": "UnitShikakeToggle5", "m_CenterPos": 1.0, "m_MoveValue": 0.2,
      "m_Ango": [3, 0, 0, 0, 0])" + paths + "}");
  // From the centre at 1.0 with a step of 0.2 the stops are 0.8, 1.0, 1.2 and 1.0. Four taps end
  // back at entry 0, so the three taps below give the 3 that m_Ango wants.
  const float xs[] = {0.8f, 1.0f, 1.2f, 1.0f};
  for (float x : xs) {
    Send("OnButton1");
    Wait(0.15f);
    EXPECT_NEAR(t->localPosition().x, x, 1e-4f);
  }
  Inputs({"OnButton1", "OnButton1", "OnButton1", "OnOKButton"}, 0.15f);
  EXPECT_TRUE(Opened());
}

TEST_F(States, HeightMarksFollowTheTableAndWrapFromFourToNone) {
  eng::Object* panel = world_->CreateObject("Panel");
  panel->SetTag("HeightPanel");
  for (int i = 1; i <= 4; ++i) Piece("btn/b" + std::to_string(i), panel);
  // Set before Make, because the lock must show three marks from an earlier entry without any tap.
  AC::shikakeTakasa4Pass = {3, 0, 0, 0};
  // The marks of button 1 are the four first children of "GrpMemori" (added by the fixture).
  Make<game::UnitShikakeTakasa4>(R"({"type": "UnitShikakeTakasa4", "m_Tag": "HeightPanel", "m_ObjKyotsuPass": "btn/",
      "m_Button1Pass": "b1", "m_Button2Pass": "b2", "m_Button3Pass": "b3", "m_Button4Pass": "b4",
      "m_Memori1Obj": ["Gimmick/GuideObj/checkImage1", "Gimmick/GuideObj/checkImage2", "Gimmick/GuideObj/checkImage3",
                       "Gimmick/GuideObj/checkImage4"],
      "m_Ango": [0, 1, 0, 0]})");
  EXPECT_EQ(Count("DispLockImage true"), 1u) << "shown as soon as the lock exists";
  auto shown = [this] {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += gimmick_->Find("GuideObj/checkImage" + std::to_string(i))->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 3);
  Inputs({"OnButton1"}, 0.15f);
  EXPECT_EQ(shown(), 4);
  Inputs({"OnButton1"}, 0.15f);
  EXPECT_EQ(AC::shikakeTakasa4Pass[0], 0);
  EXPECT_EQ(shown(), 0) << "four goes to none";
  // Button 1 has wrapped to 0, so one tap on button 2 completes 0, 1, 0, 0.
  Inputs({"OnButton2", "OnOKButton"}, 0.15f);
  EXPECT_TRUE(Opened());
}

TEST_F(States, AColumnShowsOneObjectOrNoneAndSharesTheHeightTable) {
  eng::Object* shelf = world_->CreateObject("Shelf");
  shelf->SetTag("Shelf");
  std::string cols;
  for (int c = 1; c <= 4; ++c) {
    cols += ", \"m_Obj" + std::to_string(c) + "Pass\": [";
    for (int i = 1; i <= 4; ++i) {
      Piece("c" + std::to_string(c) + "/o" + std::to_string(i), shelf);
      cols += (i > 1 ? ",\"" : "\"") + std::string("c") + std::to_string(c) + "/o" + std::to_string(i) + "\"";
    }
    cols += "]";
  }
  Make<game::UnitShikakeTakasaObj4>(R"({"type": "UnitShikakeTakasaObj4", "m_Tag": "Shelf", "m_Ango": [1, 0, 0, 4])" + cols + "}");
  auto visible = [shelf](int c) {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += shelf->Find("c" + std::to_string(c) + "/o" + std::to_string(i))->activeSelf() ? "1" : "0";
    return s;
  };
  Send("OnButton1");
  EXPECT_EQ(visible(1), "1000");
  // Four taps with a wait of 0 all count, which takes column 4 from none to its fourth object.
  Inputs({"OnButton4", "OnButton4", "OnButton4", "OnButton4"}, 0);
  EXPECT_EQ(visible(4), "0001");
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
  EXPECT_EQ(AC::shikakeTakasa4Pass, (std::array<int, 4>{1, 0, 0, 4})) << "the height lock's table";
  // The lock still takes taps after it has opened; the fifth tap turns 4 into 0 and hides the
  // column.
  Send("OnButton4");
  EXPECT_EQ(visible(4), "0000") << "past four: none";
}

TEST_F(States, AnAbacusRodPastFiveSlidesAllBeadsBack) {
  eng::Object* frame = world_->CreateObject("Abacus");
  frame->SetTag("Abacus");
  std::string rods;
  for (int r = 1; r <= 3; ++r) {
    rods += ", \"m_Obj" + std::to_string(r) + "Pass\": [";
    for (int i = 1; i <= 5; ++i) {
      Piece("rod" + std::to_string(r) + "/bead" + std::to_string(i), frame);
      rods += (i > 1 ? ",\"" : "\"") + std::string("rod") + std::to_string(r) + "/bead" + std::to_string(i) + "\"";
    }
    rods += "]";
  }
  Make<game::UnitShikakeSoroban5x3>(R"({"type": "UnitShikakeSoroban5x3", "m_Tag": "Abacus", "m_Ango": [0, 2, 0],
      "m_KomaMaePos": [0, 0.1, 0.2, 0.3, 0.4], "m_KomaAtoPos": [1, 1.1, 1.2, 1.3, 1.4])" + rods + "}");
  // Bead i rests at 0.1 * (i - 1) and slides to 1 + 0.1 * (i - 1), so bead 2 goes from 0.1 to 1.1.
  auto y = [frame](int i) { return frame->Find("rod1/bead" + std::to_string(i))->localPosition().y; };
  Send("OnButton1");
  Send("OnButton1");  // no busy state: the second bead starts at once
  Wait(0.25f);
  EXPECT_NEAR(y(1), 1.f, 1e-4f);
  EXPECT_NEAR(y(2), 1.1f, 1e-4f);
  Inputs({"OnButton1", "OnButton1", "OnButton1"}, 0.25f);
  EXPECT_EQ(AC::shikakeSoroban5x3Pass[0], 5);
  Send("OnButton1");
  Wait(0.25f);
  EXPECT_EQ(AC::shikakeSoroban5x3Pass[0], 0);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(y(i), 0.1f * static_cast<float>(i - 1), 1e-4f) << i;
  // Rod 1 must be back at 0 for this to open, since the answer is 0, 2, 0.
  Inputs({"OnButton2", "OnButton2", "OnOKButton"}, 0.25f);
  EXPECT_TRUE(Opened());
}

}  // namespace
}  // namespace gimmicktest
