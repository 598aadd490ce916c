#include <cmath>

#include "gimmick_fixture.h"
#include "game/gimmicks/DialLocks.h"

namespace gimmicktest {
namespace {

using Dials = GimmickTest;

// Signed angle about z of a piece, -180..180.
float AngleZ(const eng::Object* o) {
  float a = o->localEulerAngles().z;
  // An angle of 345 becomes -15, so the checks can tell by sign which side of zero a piece is on.
  if (a > 180) a -= 360;
  return a;
}

TEST_F(Dials, EightTapsTurnADialRoundTheSameWayBackToZero) {
  eng::Object* dial = Piece("table/dial1");
  Piece("table/dial2");
  Piece("table/dial3");
  // The answer leaves dial 1 at 0, which eight taps reach again, and needs a single tap on dial 3.
  Make<game::UnitShikakeDial3>(R"({"type": "UnitShikakeDial3", "m_Dial1Pass": "table/dial1",
      "m_Dial2Pass": "table/dial2", "m_Dial3Pass": "table/dial3", "m_Ango": [0, 0, 1]})");
  Send("MoveEnd");
  float previous = 0;
  for (int tap = 1; tap <= 8; ++tap) {
    SCOPED_TRACE(tap);
    Send("OnButton1");
    EXPECT_TRUE(AC::onMoveLock) << "no screen change while a dial turns";
    Send("OnButton2");  // dropped: another dial cannot start meanwhile
    Frames(4);          // half way through the 1/8 s turn
    const float mid = AngleZ(dial);
    float step = mid - previous;
    // The angle jumps between -180 and 180 after tap 4. With previous at -180 and a midpoint of
    // 156 the raw step is 336, which this turns into the real -24.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    EXPECT_LT(step, -5.f) << "turning the negative way";
    EXPECT_GT(step, -40.f);
    // Nine frames since the tap make 0.15 s, past the 0.125 s turn, so the lock must be free
    // again.
    Frames(5);
    EXPECT_FALSE(AC::onMoveLock);
    EXPECT_EQ(AC::shikakeDial3Pass[0], tap % 8);
    // The remainder drops whole turns: after tap 8 the target is -360 and the dial reads 0, which
    // counts as equal.
    EXPECT_NEAR(std::remainder(AngleZ(dial) - (-45.f * static_cast<float>(tap)), 360.f), 0.f, 0.01f);
    previous = AngleZ(dial);
  }
  EXPECT_EQ(AC::shikakeDial3Pass[1], 0) << "taps during a turn are dropped";
  EXPECT_EQ(Count("PlayButtonTapSound"), 8u);
  Send("OnButton3");
  // The turn of dial 3 must end before OK is sent.
  Wait(0.2f);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

TEST_F(Dials, AClockHandAtElevenTurnsOnByThirtyDegrees) {
  eng::Object* hand = Piece("clock/hour");
  Piece("clock/minute");
  // Position 11 of the hour hand stands for 11 * 30 = 330 degrees, so the table and the angle set
  // below agree before the lock is made.
  AC::shikakeTokei2Pass = {11, 0};
  hand->SetLocalEulerAngles({0, 0, 330});
  Make<game::UnitShikakeTokei2>(R"({"type": "UnitShikakeTokei2", "m_Hari1Pass": "clock/hour",
      "m_Hari2Pass": "clock/minute", "m_Ango": [0, 3], "m_OnHint": true, "m_HintNo": []})");
  Send("MoveEnd");
  Send("OnButton1");
  Frames(4);
  // AngleZ reads the starting 330 as -30, so a hand moving forward lies between -30 and 0, while
  // one moving back would fall below -30.
  EXPECT_GT(AngleZ(hand), -30.f);
  EXPECT_LT(AngleZ(hand), 0.f) << "from 330 up through 345, not back down";
  Frames(5);
  EXPECT_NEAR(AngleZ(hand), 0.f, 0.01f);
  EXPECT_EQ(AC::shikakeTokei2Pass[0], 0);
  // Three taps bring the second hand to 3. OK then opens although m_OnHint is true, because the
  // hint list is empty.
  Inputs({"OnButton2", "OnButton2", "OnButton2", "OnOKButton"});
  EXPECT_TRUE(Opened());
}

TEST_F(Dials, TheRocketDialsAreFoundBelowTheirTag) {
  eng::Object* other = world_->CreateObject("Rocket");
  other->SetTag("RocketTable");
  eng::Object* d = Piece("d1", other);
  // The path d1 is looked up below the object with this tag, not below the room root.
  // m_KaitenKakudo gives the angle for each position, so two taps reach entry 2, which is 180
  // degrees.
  Make<game::UnitShikakeDial4>(R"({"type": "UnitShikakeDial4", "m_Tag": "RocketTable", "m_Dial1Pass": "d1",
      "m_Ango": [2, 0, 0, 0], "m_KaitenKakudo": [0, 90, 180, 270]})");
  Inputs({"OnButton1", "OnButton1"});
  EXPECT_NEAR(d->localEulerAngles().z, 180.f, 0.01f);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

struct SafeCase {
  const char* name;
  std::vector<std::string> taps;  // L or R
  std::vector<std::string> record;
};

// A record entry holds the direction and the dial position from 0 to 7, not the number of turns.
// Three rights reach R3, and two lefts from there end at L1. One left from 0 wraps to L7, and six
// rights from 7 give 13 mod 8, R5. A change of direction shifts the list and starts a new last
// entry. The seventh right copies its R6 into a new entry, which the eighth overwrites with R7.
TEST_F(Dials, TheSafeDialRecordsRunsOfTurns) {
  const SafeCase cases[] = {
      {"right three, left two", {"R", "R", "R", "L", "L"}, {"0", "0", "R3", "L1"}},
      {"left once", {"L"}, {"0", "0", "0", "L7"}},
      {"left, right six", {"L", "R", "R", "R", "R", "R", "R"}, {"0", "0", "L7", "R5"}},
      {"the seventh right turn closes the run", {"L", "R", "R", "R", "R", "R", "R", "R"}, {"0", "L7", "R6", "R6"}},
      {"and the eighth starts anew", {"L", "R", "R", "R", "R", "R", "R", "R", "R"}, {"0", "L7", "R6", "R7"}},
  };
  Piece("safe/dial");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* g = Make<game::UnitShikakeKinkoDial>(R"({"type": "UnitShikakeKinkoDial", "m_DialPass": "safe/dial"})");
    for (const auto& t : c.taps) {
      Send(eng::MessageId(std::string_view(t == "L" ? "OnLeftButton" : "OnRightButton")));
      Wait(0.15f);
    }
    EXPECT_EQ(g->m_AngoTBL, c.record);
    // Destroying the lock gives the next case an empty record. The dial piece stays in the room
    // and is used again.
    Leave();
  }
}

TEST_F(Dials, TheSafeOpensOnItsRunsAndKeepsTheRecordWhenWrong) {
  eng::Object* dial = Piece("safe/dial");
  dial->SetLocalEulerAngles({0, 0, 90});
  auto* g = Make<game::UnitShikakeKinkoDial>(R"({"type": "UnitShikakeKinkoDial", "m_DialPass": "safe/dial",
      "m_Kaito": ["R2", "L0"]})");
  EXPECT_NEAR(dial->localEulerAngles().z, 0.f, 0.01f) << "every visit starts at 0";
  Send("MoveEnd");
  // OK is pressed in the middle, at R2 alone, and is refused. The next left turn continues from
  // position 2 and records L1.
  Inputs({"OnRightButton", "OnRightButton", "OnOKButton", "OnLeftButton"}, 0.15f);
  EXPECT_EQ(g->m_AngoTBL, (std::vector<std::string>{"R2", "L1"}));
  Send("OnLeftButton");
  // If this tap counted, the dial would go on from 0 to 7 and the record would end in L7, which
  // does not match.
  Send("OnLeftButton");  // dropped: still turning
  Wait(0.15f);
  Send("OnOKButton");
  EXPECT_EQ(Count("PlayLockKeySound"), 1u);
  EXPECT_TRUE(Opened());
}

// The record is a window of the last five turns, with 1 for left and 2 for right.
TEST_F(Dials, TheCrankRecordsTheLastTurnsAndForgetsThemOnAWrongTry) {
  eng::Object* handle = Piece("crank");
  auto* g = Make<game::UnitShikakeCrankHandle>(R"({"type": "UnitShikakeCrankHandle", "m_HandlePass": "crank",
      "m_Kaito": [2, 2, 1, 1, 2]})");
  Send("MoveEnd");
  Send("OnLeftButton");
  EXPECT_FALSE(AC::onMoveLock) << "the crank does not lock input";
  Wait(0.3f);
  // The crank drops this tap by its own busy state, since onMoveLock stays false during the turn.
  Send("OnRightButton");  // dropped: still turning
  EXPECT_NEAR(handle->localEulerAngles().z, 180.f, 8.f) << "half a turn at half time: linear";
  Wait(0.35f);
  EXPECT_EQ(g->m_InputAngoTBL, (std::vector<int>{0, 0, 0, 0, 1}));
  // Five more turns push the earlier 1 out of the window, which leaves exactly the answer.
  Inputs({"OnRightButton", "OnRightButton", "OnLeftButton", "OnLeftButton", "OnRightButton"}, 0.65f);
  EXPECT_EQ(g->m_InputAngoTBL, (std::vector<int>{2, 2, 1, 1, 2})) << "the first turn dropped out";
  Send("OnOKButton");
  EXPECT_TRUE(Opened());

  Leave();
  ClearHeard();
  // The earlier component was destroyed with its screen, so g has to be fetched again. With no
  // answer set, OK after one turn is refused and the five entries go back to 0.
  g = Make<game::UnitShikakeCrankHandle>(R"({"type": "UnitShikakeCrankHandle", "m_HandlePass": "crank"})");
  Send("MoveEnd");
  Inputs({"OnRightButton"}, 0.65f);
  Send("OnOKButton");
  EXPECT_EQ(Count("PlayLockKeySound"), 1u);
  EXPECT_EQ(g->m_InputAngoTBL, (std::vector<int>(5, 0)));
}

}  // namespace
}  // namespace gimmicktest
