/*
 * Checks wheel locks by sending taps and comparing the AC table, the shown text or picture, and
 * the OK verdict. A table of cases covers stepping, wrapping and answers for the kinds built
 * through UnitShikake, whose JSON type picks the kind. The other tests look at the display and at
 * locks that share one table but take their answers from different places. The tables are static
 * and outlive a lock, so a test either resets them or relies on the entry left by the lock before.
 */
#include "gimmick_fixture.h"
#include "game/gimmicks/WheelLocks.h"

namespace gimmicktest {
namespace {

using Wheels = GimmickTest;

// Builds a JSON array of paths counted from 0, so Pictures(2) gives Pic/p0 and Pic/p1. The index
// equals the table entry, while the scene nodes count from 1.
std::string Pictures(int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? ",\"" : "\"") + std::string("Pic/p") + std::to_string(i) + "\"";
  return s + "]";
}

// One row of the test below. The name in table is what Entry uses to find the right AC table, and
// taps are sent in the order given.
struct WheelCase {
  const char* name;
  std::string component;
  std::vector<std::string> taps;
  const char* table;
  std::vector<int> entry;  // the kind's table afterwards
  bool opens;
};

// Each case: a fresh lock, the taps, then the table and the OK verdict.
TEST_F(Wheels, InputWrapAndAnswerOfEveryWheelKind) {
  for (int i = 0; i < 12; ++i) Write("Pic/p" + std::to_string(i) + ".png", "");
  auto rep = [](const char* m, int n) { return std::vector<std::string>(static_cast<std::size_t>(n), m); };
  auto cat = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // Letters are stored from A = 0 to Z = 25; Up steps back and Down steps on, so ZAYB is stored as
  // 25, 0, 24, 1. Numeral answers count from 1 but their entries from 0: the answer 3, 12, 1, 7 is
  // met by 2, 11, 0, 6. Shape answers equal their entries directly.
  const WheelCase cases[] = {
      {"digits 9 then 0", R"({"type": "UnitShikakeSuji3", "m_Ango": "907"})",
       cat({rep("OnButton1", 9), rep("OnButton3", 7)}), "shikakeSuji3Pass", {9, 0, 7}, true},
      {"a digit wheel at 9 turns to 0", R"({"type": "UnitShikakeSuji3", "m_Ango": "907"})", rep("OnButton1", 10),
       "shikakeSuji3Pass", {0, 0, 0}, false},
      {"six digits", R"({"type": "UnitShikakeSuji6", "m_Ango": "000001"})", {"OnButton6"}, "shikakeSuji6Pass", {0, 0, 0, 0, 0, 1}, true},
      {"five digits compare all five", R"({"type": "UnitShikakeSuji5", "m_Ango": "00001"})", {"OnButton4"},
       "shikakeSuji5Pass", {0, 0, 0, 1, 0}, false},
      {"letter A back to Z, Z on to A", R"({"type": "UnitShikakeMoji4", "m_Ango": "ZAYB"})",
       {"OnUpButton1", "OnUpButton3", "OnUpButton3", "OnDownButton4"}, "shikakeMoji4Pass", {25, 0, 24, 1}, true},
      {"letter Z on to A", R"({"type": "UnitShikakeMoji5", "m_Kaito": "AAAAA"})",
       {"OnUpButton2", "OnDownButton2"}, "shikakeMoji5Pass", {0, 0, 0, 0, 0}, true},
      {"numerals 3, 12, 1, 7", R"({"type": "UnitShikakeRomanSuji4", "m_Ango": [3, 12, 1, 7], "m_RomanSujiSprite": )" +
                                   Pictures(12) + "}",
       cat({rep("OnButton1", 2), rep("OnButton2", 11), rep("OnButton4", 6)}), "shikakeRomanSuji4Pass", {2, 11, 0, 6}, true},
      {"the twelfth numeral turns to the first", R"({"type": "UnitShikakeRomanSuji4", "m_Ango": [1, 1, 1, 1]})",
       rep("OnButton1", 12), "shikakeRomanSuji4Pass", {0, 0, 0, 0}, true},
      {"four shapes cycle 0..3", R"({"type": "UnitShikakeZukei3", "m_Ango": [0, 3, 0], "m_ZukeiSprite": )" +
                                      Pictures(4) + "}",
       cat({rep("OnButton1", 4), rep("OnButton2", 3)}), "shikakeZukei3Pass", {0, 3, 0}, true},
      {"two by two", R"({"type": "UnitShikakeZukei2x2", "m_Ango": [1, 0, 0, 1], "m_ZukeiSprite": )" + Pictures(2) + "}",
       {"OnButton1", "OnButton4"}, "shikakeZukei2x2Pass", {1, 0, 0, 1}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case would start from the first one's 9, 0, 7, and ten taps would
    // bring wheel 1 back to 9 instead of 0.
    game::ResetShikakeTables();
    ClearHeard();
    ASSERT_NE(Make<game::UnitShikake>(c.component), nullptr);
    Send("MoveEnd");
    Inputs(c.taps, 0);
    // Counted before OK is sent, so the number covers the wheel taps alone.
    EXPECT_EQ(Count("PlayButtonTapSound"), c.taps.size());
    EXPECT_EQ(Entry(c.table), c.entry);
    Send("OnOKButton");
    EXPECT_EQ(Opened(), c.opens);
    Leave();
  }
}

TEST_F(Wheels, TheWheelsShowTheEntryAsTextOrPicture) {
  for (int i = 0; i < 12; ++i) Write("Pic/p" + std::to_string(i) + ".png", "");
  Make<game::UnitShikake>(R"({"type": "UnitShikakeMoji4", "m_Ango": "ABCD"})");
  // Reads gimmick_ at the time of the call, so it follows whichever lock is current.
  auto text = [this](int i) { return gimmick_->Find("GrpTextObj/Text" + std::to_string(i))->GetComponent<eng::Text>()->m_Text; };
  EXPECT_EQ(text(1) + text(2) + text(3) + text(4), "AAAA") << "a new game shows the first letter";
  Send("OnUpButton2");
  EXPECT_EQ(text(2), "Z");
  Leave();
  Make<game::UnitShikake>(R"({"type": "UnitShikakeRomanSuji4", "m_Ango": [1, 1, 1, 1], "m_RomanSujiSprite": )" +
                          Pictures(12) + "}");
  auto pic = [this](int i) { return gimmick_->Find("GrpRomanSuji/Image" + std::to_string(i))->GetComponent<eng::Image>()->m_Sprite.path; };
  EXPECT_EQ(pic(1), "Pic/p0") << "numeral one";
  Send("OnButton1");
  EXPECT_EQ(pic(1), "Pic/p1");
}

TEST_F(Wheels, TheRiddleLocksShareTheirTablesButNotTheirAnswers) {
  for (int i = 0; i < 7; ++i) Write("Pic/p" + std::to_string(i) + ".png", "");
  AC::riddleSuji3 = "537";
  Make<game::UnitShikake>(R"({"type": "UnitShikakeSuji3", "m_Ango": "111"})");
  Send("MoveEnd");
  Inputs({"OnButton1", "OnButton2", "OnButton3"}, 0);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
  Leave();
  ClearHeard();
  // This JSON carries no answer; the lock takes it from AC::riddleSuji3. The 111 that opened the
  // first lock is still in the shared table and must fail here.
  Make<game::ShikakeSujiSL>(R"({"type": "ShikakeSujiSL"})");
  auto text = [this](int i) { return gimmick_->Find("GrpTextObj/Text" + std::to_string(i))->GetComponent<eng::Text>()->m_Text; };
  EXPECT_EQ(text(1) + text(2) + text(3), "111") << "the same entry on both locks";
  Send("MoveEnd");
  Send("OnOKButton");
  EXPECT_FALSE(Opened());
  // Written after the lock was built, so the tap must work on the shared table and not on a copy
  // taken at creation. One step on wheel 3 turns 536 into 537.
  AC::shikakeSuji3Pass = {5, 3, 6};
  Send("OnButton3");
  Send("OnOKButton");
  EXPECT_TRUE(Opened()) << "537 is this game's riddle answer";
  Leave();

  ClearHeard();
  AC::riddleMoon = {6, 0, 3, 2};
  Make<game::ShikakeZukeiTsuki>(R"({"type": "ShikakeZukeiTsuki", "m_ZukeiSprite": )" + Pictures(7) + "}");
  Send("MoveEnd");
  // Six, none, three and two taps reach 6, 0, 3, 2. Entry 6 is the last of the seven pictures, so
  // nothing wraps.
  Inputs({"OnButton1", "OnButton1", "OnButton1", "OnButton1", "OnButton1", "OnButton1", "OnButton3", "OnButton3",
          "OnButton3", "OnButton4", "OnButton4"}, 0);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
  EXPECT_EQ(AC::shikakeZukei4Pass, (std::array<int, 4>{6, 0, 3, 2}));
}

}  // namespace
}  // namespace gimmicktest
