/*
 * Checks locks whose buttons step through a list of colours. The room's component holds the
 * colours, the controller's static table holds each button's index, and OK opens the lock when the
 * indices equal m_Kaito. The table outlives the screen, and a new screen paints its buttons from
 * it.
 */
#include "gimmick_fixture.h"
#include "game/gimmicks/ColourLocks.h"

namespace gimmicktest {
namespace {

using Colour = GimmickTest;

TEST_F(Colour, EachTapGivesTheNextColourOfTheListAndWrapsAfterTheLast) {
  auto* list = room_->AddComponent<game::ShikakeIroAwaseColor3>();
  list->m_Color = {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  for (int i = 1; i <= 3; ++i) Piece("drawer/b" + std::to_string(i));
  AC::shikakeIroAwase3Pass = {0, 3, 0};
  Make<game::UnitShikake>(R"({"type": "UnitShikakeIroAwase3", "m_Button1Pass": "drawer/b1",
      "m_Button2Pass": "drawer/b2", "m_Button3Pass": "drawer/b3", "m_Kaito": [2, 3, 1]})");
  auto colour = [this](int i) {
    return room_->Find("drawer/b" + std::to_string(i))->GetComponent<eng::MeshRenderer>()->material().color;
  };
  EXPECT_EQ(colour(2), (eng::Color{1, 1, 0, 1})) << "painted from the table when the screen is created";
  Send("MoveEnd");
  // From {0, 3, 0}, two taps take button 1 to index 2 and one takes button 3 to 1. Button 2
  // already stands at 3, which makes the answer 2, 3, 1.
  Inputs({"OnButton1", "OnButton1", "OnButton3"}, 0);
  EXPECT_EQ(colour(1), (eng::Color{0, 0, 1, 1}));
  Send("OnOKButton");
  EXPECT_TRUE(Opened());

  Leave();
  ClearHeard();
  // Leaving the screen does not clear the table; this reset does.
  game::ResetShikakeTables();
  Make<game::UnitShikake>(R"({"type": "UnitShikakeIroAwase3", "m_Button1Pass": "drawer/b1",
      "m_Button2Pass": "drawer/b2", "m_Button3Pass": "drawer/b3", "m_Kaito": [0, 0, 0]})");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(colour(i), (eng::Color{1, 1, 1, 1})) << "after a room set-up: colour 0";
  Inputs({"OnButton1", "OnButton1", "OnButton1", "OnButton1"}, 0);
  EXPECT_EQ(AC::shikakeIroAwase3Pass[0], 0) << "four colours, four taps: back to the first";
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

TEST_F(Colour, SixButtonsReadTheSixButtonList) {
  auto* list = room_->AddComponent<game::ShikakeIroAwaseColor>();
  list->m_Color.resize(7);
  std::string paths;
  for (int i = 1; i <= 6; ++i) {
    Piece("rocket/b" + std::to_string(i));
    paths += ", \"m_Button" + std::to_string(i) + "Pass\": \"rocket/b" + std::to_string(i) + "\"";
  }
  Make<game::UnitShikake>(R"({"type": "UnitShikakeIroAwase6", "m_Kaito": [6, 0, 0, 0, 0, 0])" + paths + "}");
  // Seven colours have indices 0 to 6, so the seventh tap wraps to 0. Six more reach 6, the answer
  // for button 1.
  for (int i = 0; i < 7; ++i) Send("OnButton1");
  EXPECT_EQ(AC::shikakeIroAwase6Pass[0], 0);
  for (int i = 0; i < 6; ++i) Send("OnButton1");
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

}  // namespace
}  // namespace gimmicktest
