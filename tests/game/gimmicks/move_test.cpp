/*
 * Tests the locks that move pieces about: a row whose pieces are lifted and swapped, and a picture
 * board whose tiles change cells. In both, a message names a place and the static table gives the
 * piece standing there. The fixtures add pieces to the room and build the matching JSON paths,
 * then tests tap, wait for the motion and compare table and positions. The pieces belong to the
 * room and outlive the screen, so leaving has to bring them back to rest.
 */
#include "gimmick_fixture.h"
#include "game/core/Const.h"
#include "game/gimmicks/MoveLocks.h"
#include "game/room/RoomController.h"

namespace gimmicktest {
namespace {


// Adds five books with 0.2 between them. Their x follows the book number and not the order in the
// table, so book 4 starts at 0.8 although the table has it at place 0.
class Books : public GimmickTest {
 protected:
  void SetUp() override {
    GimmickTest::SetUp();
    for (int i = 0; i < 5; ++i) {
      eng::Object* b = Piece("shelf/book" + std::to_string(i));
      b->SetLocalPosition({0.2f * static_cast<float>(i), 0, 0});
    }
  }
  // The settings count from 1 and the books from 0, so m_NarabikaeObj1Pass names book0. The
  // default answer differs from the start order, so a test that wants to open passes its own.
  game::ShikakeNarabikae* MakeRow(const char* answer = "[0, 1, 2, 3, 4]") {
    std::string paths;
    for (int i = 0; i < 5; ++i)
      paths += ", \"m_NarabikaeObj" + std::to_string(i + 1) + "Pass\": \"shelf/book" + std::to_string(i) + "\"";
    return Make<game::ShikakeNarabikae>(std::string(R"({"type": "UnitShikakeNarabikae5", "m_Kaito": )") + answer +
                                        paths + "}");
  }
  eng::Object* Book(int i) { return room_->Find("shelf/book" + std::to_string(i)); }
};

TEST_F(Books, LiftingOneAndTappingAnotherSwapsThem) {
  auto* g = MakeRow();
  ASSERT_EQ(AC::shikakeNarabikae5Pass, (std::array<int, 5>{4, 2, 0, 1, 3}));
  Send("OnButton1");  // lifts book 4, which stands at place 0
  Wait(0.25f);
  // m_PickUpObjNo holds the number of the book, not of its place.
  EXPECT_EQ(g->m_PickUpObjNo, 4);
  EXPECT_NEAR(Book(4)->localPosition().y, 0.05f, 1e-4f);
  Send("OnButton4");  // book 1 at place 3
  Send("OnButton2");  // dropped while the books move
  // Stops in the middle of the swap, while both books are still up.
  Wait(0.3f);
  EXPECT_NEAR(Book(1)->localPosition().y, 0.1f, 1e-4f) << "the tapped book rises above the lifted one";
  Wait(0.5f);
  // Places 0 and 3 have exchanged books 4 and 1, and the others stay.
  EXPECT_EQ(AC::shikakeNarabikae5Pass, (std::array<int, 5>{1, 2, 0, 4, 3}));
  EXPECT_EQ(g->m_PickUpObjNo, game::ShikakeNarabikae::PICK_UP_NASHI);
  EXPECT_NEAR(Book(1)->localPosition().x, 0.8f, 1e-4f) << "book 1 took book 4's spot";
  EXPECT_NEAR(Book(4)->localPosition().x, 0.2f, 1e-4f);
  EXPECT_NEAR(Book(1)->localPosition().y, 0.f, 1e-4f);
  EXPECT_NEAR(Book(4)->localPosition().y, 0.f, 1e-4f);
  // Three messages but two sounds: the dropped tap is silent.
  EXPECT_EQ(Count("PlayButtonTapSound"), 2u);
}

TEST_F(Books, TappingTheLiftedBooksPlacePutsItDown) {
  auto* g = MakeRow();
  // Button 3 is place 2, where book 0 stands. The second tap must come after the lift has ended,
  // or it would be dropped.
  Inputs({"OnButton3", "OnButton3"}, 0.25f);
  EXPECT_EQ(g->m_PickUpObjNo, game::ShikakeNarabikae::PICK_UP_NASHI);
  EXPECT_NEAR(Book(0)->localPosition().y, 0.f, 1e-4f);
  EXPECT_EQ(AC::shikakeNarabikae5Pass, (std::array<int, 5>{4, 2, 0, 1, 3}));
}

TEST_F(Books, TheRightOrderOpensAndAWrongOneKeepsALiftedBookUp) {
  // This answer is the start order with the last two places exchanged, so a single swap solves it.
  auto* g = MakeRow("[4, 2, 0, 3, 1]");
  Send("MoveEnd");
  Inputs({"OnButton4", "OnOKButton"}, 0.25f);
  EXPECT_EQ(Count("PlayLockKeySound"), 1u);
  EXPECT_EQ(g->m_PickUpObjNo, 1);
  // Book 1 is still up after the refused OK, so this one tap completes the swap.
  Send("OnButton5");
  Wait(0.7f);
  Send("OnOKButton");
  EXPECT_TRUE(Opened());
}

TEST_F(Books, LeavingAsksTheRoomToPlaceEveryBook) {
  MakeRow();
  // A book is left in the air on purpose, so that leaving has something to put right.
  Send("OnButton1");
  Wait(0.25f);
  // Only what is sent while leaving may count towards the five.
  ClearHeard();
  Leave();
  EXPECT_EQ(Count("SetPosShikakeBook"), 5u);
}

TEST_F(Books, TheFourPieceRowAsksForAPlacingThisRoomDoesNotHandle) {
  for (int i = 0; i < 4; ++i) Piece("jizo/j" + std::to_string(i));
  Make<game::ShikakeNarabikae>(R"({"type": "UnitShikakeNarabikae4", "m_NarabikaeObj1Pass": "jizo/j0",
      "m_NarabikaeObj2Pass": "jizo/j1", "m_NarabikaeObj3Pass": "jizo/j2", "m_NarabikaeObj4Pass": "jizo/j3",
      "m_Kaito": [2, 3, 1, 0]})");
  Send("OnOKButton");
  EXPECT_TRUE(Opened()) << "the start order of the table";
  Leave();
  EXPECT_EQ(Count("SetPosOjizosanKasa"), 4u) << "sent as written, once per piece";
  // The game's room has no such step: the real send is reported as unhandled.
  EXPECT_FALSE(game::RoomController::StaticType().messages.Has("SetPosOjizosanKasa"));
  EXPECT_TRUE(game::RoomController::StaticType().messages.Has("SetPosShikakeBook"));
}

// Builds the board with eleven tiles. Tile 6 is the missing one: item 12 stands for it, and event
// 61 is set once it is placed.
class Picture : public GimmickTest {
 protected:
  game::UnitShikakePicturePuzzle3x4* MakeBoard() {
    std::string paths;
    for (int t = 1; t <= 11; ++t) {
      eng::Object* tile = Piece("board/tile" + std::to_string(t));
      // Every tile starts far away from the cells, so a correct x or y can only come from the
      // lock. The z is the depth of a tile at rest.
      tile->SetLocalPosition({10, 10, 0.01714f});
      paths += (t > 1 ? ",\"" : "\"") + std::string("board/tile") + std::to_string(t) + "\"";
    }
    return Make<game::UnitShikakePicturePuzzle3x4>(R"({"type": "UnitShikakePicturePuzzle3x4", "m_EventNo": 60,
        "m_SetPartsNo": 6, "m_SetItemNo": 12, "m_SetItemEventNo": 61, "m_PicturePath": [)" + paths + "]}");
  }
  eng::Object* Tile(int t) { return room_->Find("board/tile" + std::to_string(t)); }
  // Cells run row by row with four columns, so the index is row * 4 + column: 2d is 1 * 4 + 3 = 7.
  // There is no 3d, which leaves eleven.
  static std::vector<std::string> Cells() {
    return {"OnButton1a", "OnButton1b", "OnButton1c", "OnButton1d", "OnButton2a", "OnButton2b",
            "OnButton2c", "OnButton2d", "OnButton3a", "OnButton3b", "OnButton3c"};
  }
  void TapCell(int c) {
    Send(eng::MessageId(Cells()[static_cast<std::size_t>(c)]));
    // Lets the motion end, so that the next tap is not lost and positions can be compared.
    Wait(0.6f);
  }
};

TEST_F(Picture, TheMissingTileGoesFromTheItemBarIntoTheEmptyCell) {
  auto* g = MakeBoard();
  EXPECT_TRUE(Buttons()) << "the board takes taps from the start";
  TapCell(7);
  EXPECT_EQ(Heard(), std::vector<std::string>{}) << "an empty cell with nothing selected: dropped";
  AC::itemInfo[12] = game::Const::ItemInfo::SELECT_ITEM;
  // Cell 0 holds tile 7, so this selects that tile and brings it forward from z 0.01714 to -0.046.
  TapCell(0);
  EXPECT_EQ(g->m_SelectPartsNo, 7) << "with the item selected, a full cell still selects";
  EXPECT_NEAR(Tile(7)->localPosition().z, -0.046f, 1e-4f);
  // Both the item and tile 7 are selected now. The item wins: tile 6 goes into the empty cell and
  // tile 7 returns to its own.
  TapCell(7);
  EXPECT_EQ(AC::shikakePicturePuzzle3x4Pass[7], 6);
  EXPECT_EQ(Count("DeleteItem 12"), 1u);
  EXPECT_EQ(Count("DispSetItemObj 61"), 1u);
  EXPECT_TRUE(AC::eventInfo[61]);
  EXPECT_NEAR(Tile(6)->localPosition().x, 0.52242f, 1e-4f) << "cell 7: last column, middle row";
  EXPECT_NEAR(Tile(6)->localPosition().y, -0.02921f, 1e-4f);
  EXPECT_EQ(g->m_SelectPartsNo, 0);
  EXPECT_NEAR(Tile(7)->localPosition().z, 0.01714f, 1e-4f) << "the selected tile went back";
}

TEST_F(Picture, SwapsUntilEveryTileIsInItsCellOpenAtOnce) {
  auto* g = MakeBoard();
  // Set after the board was made, which works because a tap reads the table. The solved order has
  // tile n in cell n - 1, so only cells 9 and 10 are wrong.
  AC::shikakePicturePuzzle3x4Pass = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10};
  TapCell(9);
  TapCell(9);
  EXPECT_EQ(g->m_SelectPartsNo, 0) << "tapping the selected tile puts it back";
  EXPECT_EQ(AC::shikakePicturePuzzle3x4Pass[9], 11);
  TapCell(9);
  // Sent without a wait, as the table and the opening must be right before any frame has run.
  Send("OnButton3c");
  EXPECT_EQ(AC::shikakePicturePuzzle3x4Pass[9], 10) << "the board changes when the tap is handled";
  EXPECT_TRUE(Opened()) << "no OK needed";
  EXPECT_TRUE(AC::eventInfo[60]);
  Wait(0.6f);
  EXPECT_NEAR(Tile(11)->localPosition().x, 0.16994f, 1e-4f);
  // Leaves an empty log, so that even a tap sound from the opened board would show.
  ClearHeard();
  Send("OnButton1a");
  EXPECT_EQ(Heard(), std::vector<std::string>{}) << "an open board takes no taps";
}

TEST_F(Picture, MovingIntoTheEmptyCellAndTheMissingTwelfthCell) {
  auto* g = MakeBoard();
  TapCell(6);  // tile 1
  // Without the item selected, an empty cell takes the selected tile, and the cell it came from
  // becomes 0.
  TapCell(7);  // empty: tile 1 moves there
  EXPECT_EQ(AC::shikakePicturePuzzle3x4Pass[7], 1);
  EXPECT_EQ(AC::shikakePicturePuzzle3x4Pass[6], 0);
  EXPECT_EQ(g->m_SelectPartsNo, 0);
  ClearHeard();
  Send("OnButton3d");
  EXPECT_EQ(Heard(), std::vector<std::string>{});
}

TEST_F(Picture, LeavingPutsASelectedTileBack) {
  MakeBoard();
  TapCell(0);
  EXPECT_NEAR(Tile(7)->localPosition().z, -0.046f, 1e-4f);
  Leave();
  // The tile can still be read because it hangs below the room and not below the destroyed screen.
  EXPECT_NEAR(Tile(7)->localPosition().z, 0.01714f, 1e-4f);
}

}  // namespace
}  // namespace gimmicktest
