// Hint and answer boards over a small content folder: which hint opens, paging, the
// camera and every changed object put back on close, the answer closing the hint first.

#include <gtest/gtest.h>

#include "engine/Scene3D.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/hints/AnswerSpecials.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintPageButtons.h"
#include "game/hints/HintSpecials.h"
#include "game/hints/hints_fixture.h"

using AC = game::ApplicationController;
using hintstest::HintsWorld;
using uitest::IndexOf;
using uitest::Received;
using uitest::WasReceived;

// ChooseHint walks the order and returns the first event not yet set. With 5 set and the order 5,
// 0, 6 it passes 5, meets 0 and returns 0 without looking at 6. Having event 0 set gives 0 for the
// whole list, and 200 is passed over although nothing has set it.
TEST(HintBoardTest, TheHintIsTheFirstUnsetEventOfTheOrderAndZeroOnceClearedOrDone) {
  struct Case {
    std::vector<int> set;
    std::vector<int> order;
    int hint;
  };
  for (const Case& c : std::vector<Case>{{{}, {5, 6}, 5},
                                         {{5}, {5, 6}, 6},
                                         {{5, 6}, {5, 6}, 0},
                                         {{0}, {5, 6}, 0},
                                         {{5}, {5, 0, 6}, 0},
                                         {{}, {200, 6}, 6}}) {
    // eventInfo is static, so events set by one case would otherwise count as done in the next.
    game::ResetProcessState();
    for (int e : c.set) AC::eventInfo[e] = true;
    EXPECT_EQ(game::HintBoard::ChooseHint(c.order), c.hint);
  }
}

TEST(HintBoardTest, ClosingPutsTheCameraTheInterfaceAndTheFlaggedFixturesBack) {
  HintsWorld h;
  // Taken before the board opens, since its first page already moves the camera.
  const eng::Vec3 pos = h.camera->localPosition();
  const eng::Quat rot = h.camera->localRotation();
  h.ui->DispHintBoard();
  h.ui->DispHintBoard();  // a second request while open does nothing
  ASSERT_EQ(h.w.world->bus().FindAllByTag("HintBoard").size(), 1u);
  EXPECT_EQ(AC::hintNo, 5);
  EXPECT_TRUE(WasReceived("ItemController:SetActiveItemSlot false"));
  EXPECT_TRUE(WasReceived("RoomController:UnDispBoenkyoObj"));
  EXPECT_FLOAT_EQ(h.camera->localPosition().x, 1);
  EXPECT_FLOAT_EQ(h.cam->m_FieldOfView, 60);
  EXPECT_TRUE(WasReceived("Hiraki2:OpenStateHiraki"));
  // The first of three pages has no way back, and the answer button waits for the last page, where
  // the right arrow goes away.
  EXPECT_FALSE(h.Part("HintBoard", "Hint5/HintLeftButton")->activeSelf());
  EXPECT_FALSE(h.Part("HintBoard", "Hint5/HintAnswerButton")->activeSelf());

  h.Tap("HintBoard", "Hint5/HintRightButton");
  EXPECT_FLOAT_EQ(h.camera->localPosition().x, 2);
  EXPECT_TRUE(WasReceived("ApplicationController:SaveEventInfoProc 7"));
  EXPECT_TRUE(WasReceived("Hikidashi1:OpenStateHikidashi"));
  EXPECT_TRUE(h.Part("HintBoard", "Hint5/HintItemBG")->activeSelf());
  h.Tap("HintBoard", "Hint5/HintRightButton");
  EXPECT_TRUE(h.Part("HintBoard", "Hint5/HintAnswerButton")->activeSelf());
  EXPECT_FALSE(h.Part("HintBoard", "Hint5/HintRightButton")->activeSelf());
  EXPECT_FALSE(h.Part("HintBoard", "Hint5/HintItemBG")->activeSelf());

  // Opening and paging also send messages. Clearing them makes sure the checks below see only what
  // closing sends.
  Received().clear();
  h.Tap("HintBoard", "Hint5/HintCloseButton");
  EXPECT_EQ(h.Board("HintBoard"), nullptr);
  EXPECT_TRUE(WasReceived("Hikidashi1:RestoreStateHikidashi"));
  // Door 2 was shown open but not flagged for restore: content must flag what it touches.
  EXPECT_FALSE(WasReceived("Hiraki2:RestoreStateHiraki"));
  EXPECT_TRUE(WasReceived("RoomController:HintEndProjectorState"));
  EXPECT_TRUE(WasReceived("ItemController:SetActiveItemSlot true"));
  // The pages moved the camera to x = 1 and 2, so the board must have kept the player's own
  // position and turned back to it.
  EXPECT_EQ(h.camera->localPosition(), pos);
  EXPECT_EQ(h.camera->localRotation(), rot);
  EXPECT_FLOAT_EQ(h.cam->m_FieldOfView, 47);
}

TEST(HintBoardTest, TheTelescopeComesBackOnlyOnItsOwnScreen) {
  for (int screen : {131, 100}) {
    HintsWorld h;
    AC::nowScreenNo = screen;
    h.ui->DispHintBoard();
    // Opening hides the telescope with the same UnDispBoenkyoObj message. Left in the log, it
    // would make the check for screen 131 fail.
    Received().clear();
    h.Tap("HintBoard", "Hint5/HintCloseButton");
    EXPECT_EQ(WasReceived("RoomController:DispBoenkyoObj"), screen == 131);
    EXPECT_EQ(WasReceived("RoomController:UnDispBoenkyoObj"), screen != 131);
  }
}

TEST(HintBoardTest, ADoubleTapTurnsOnePageAndCloseStillWorksMidTurn) {
  HintsWorld h;
  h.ui->DispHintBoard();
  eng::Object* next = h.Part("HintBoard", "Hint5/HintRightButton");
  // Both taps come without a step between them, so the second arrives while the first is still
  // turning the page. The page number counts from 0, so one turn gives 1.
  next->GetComponent<game::HintRightButton>()->OnTap();
  next->GetComponent<game::HintRightButton>()->OnTap();
  h.w.Step(10);
  EXPECT_EQ(h.Part("HintBoard", "Hint5")->GetComponent<game::HintBase>()->m_PageNo, 1);
  // Starts another turn and closes in the same frame: the state that drops a second page tap must
  // not hold back the close.
  next->GetComponent<game::HintRightButton>()->OnTap();
  h.Part("HintBoard", "Hint5/HintCloseButton")->GetComponent<game::HintCloseButton>()->OnTap();
  h.w.Step(10);
  EXPECT_EQ(h.Board("HintBoard"), nullptr);
}

TEST(HintBoardTest, AOnePageHintShowsItsAnswerButtonAtOnceAndNoArrows) {
  HintsWorld h;
  AC::eventInfo[5] = true;
  h.ui->DispHintBoard();
  EXPECT_EQ(AC::hintNo, 6);
  // A single page is both first and last, so it has the answer button of a last page and neither
  // arrow.
  EXPECT_TRUE(h.Part("HintBoard", "Hint6/HintAnswerButton")->activeSelf());
  EXPECT_FALSE(h.Part("HintBoard", "Hint6/HintRightButton")->activeSelf());
  EXPECT_FALSE(h.Part("HintBoard", "Hint6/HintLeftButton")->activeSelf());
  // Its tap leads to the answer gate (no development build, no debug mode).
  h.Tap("HintBoard", "Hint6/HintAnswerButton");
  // The hint stays open at this point; it closes only when the answer board itself is shown.
  EXPECT_NE(h.Board("HintBoard"), nullptr);
}

TEST(HintBoardTest, TheAnswerClosesTheHintFirstAndShowsTheAnswerOfTheSameNumber) {
  HintsWorld h;
  h.ui->DispHintBoard();
  // Page 2 is the one that opens Hikidashi1, which gives the hint something to restore when the
  // answer replaces it.
  h.Tap("HintBoard", "Hint5/HintRightButton");
  Received().clear();
  h.ui->DispAnswerBoard();
  EXPECT_EQ(h.Board("HintBoard"), nullptr);
  ASSERT_NE(h.Part("AnswerBoard", "Answer5"), nullptr);
  // The hint's restore ran before the answer set up its own first page.
  const int restored = IndexOf("Hikidashi1:RestoreStateHikidashi");
  const int answerStart = IndexOf("RoomController:HintStartProjectorState");
  // Guards the comparison below: a missing restore would give a negative index, which would pass
  // as earlier.
  ASSERT_GE(restored, 0);
  EXPECT_LT(restored, answerStart);
  EXPECT_FLOAT_EQ(h.camera->localPosition().x, 3);
  h.ui->DispAnswerBoard();  // a second one is refused
  EXPECT_EQ(h.w.world->bus().FindAllByTag("AnswerBoard").size(), 1u);
  h.Tap("AnswerBoard", "Answer5/HintCloseButton");
  EXPECT_EQ(h.Board("AnswerBoard"), nullptr);
  // This is the player's camera, not the hint's x = 2. It comes out right because the hint put the
  // camera back before the answer stored it.
  EXPECT_FLOAT_EQ(h.camera->localPosition().x, 0.25f);
  EXPECT_FLOAT_EQ(h.cam->m_FieldOfView, 47);
}

TEST(HintBoardTest, Hint41ShowsTheElevatorAtItsDisplayPlaceAndPutsItBackWhereverItWas) {
  HintsWorld h;
  // With 5 and 6 done, the next event in the test content's order is 41.
  for (int e : {5, 6}) AC::eventInfo[e] = true;
  h.ui->DispHintBoard();
  ASSERT_EQ(AC::hintNo, 41);
  EXPECT_EQ(h.elevator->localPosition(), game::Hint41::kDisplayPos);
  h.Tap("HintBoard", "Hint41/HintCloseButton");
  // The place where the elevator stood before the hint, not a fixed resting place.
  EXPECT_EQ(h.elevator->localPosition(), eng::Vec3(0, -9, -5));
}

TEST(HintBoardTest, Hint39FollowsTheFloorNotItsScreenList) {
  for (int floor : {game::Const::Floor::F1, game::Const::Floor::F2}) {
    HintsWorld h;
    // Setting 41 as well moves the choice on to 39.
    for (int e : {5, 6, 41}) AC::eventInfo[e] = true;
    AC::floor = floor;
    h.ui->DispHintBoard();
    ASSERT_EQ(AC::hintNo, 39);
    // The first page has its own camera place on each floor, and the two later pages share
    // another: 265 then 285 on F1, 430 then 440 on F2.
    const float first = floor == game::Const::Floor::F1 ? 265.f : 430.f;
    const float later = floor == game::Const::Floor::F1 ? 285.f : 440.f;
    EXPECT_FLOAT_EQ(h.camera->localPosition().x, first);
    h.Tap("HintBoard", "Hint39/HintRightButton");
    EXPECT_FLOAT_EQ(h.camera->localPosition().x, later);
    h.Tap("HintBoard", "Hint39/HintRightButton");
    EXPECT_FLOAT_EQ(h.camera->localPosition().x, later);
  }
}

TEST(HintBoardTest, Answer47LightsTheFirstKMinusOneButtonsOnPageKWhicheverWayAndKeepsAHiddenGroupHidden) {
  HintsWorld h;
  eng::Object* buttons = h.w.world->CreateObject("room1f", h.room);
  eng::Object* box = h.w.world->CreateObject("donuts_box_button", buttons);
  eng::Object* futa = h.w.world->CreateObject("donuts_box_futa", buttons);
  eng::Object* grp = h.w.world->CreateObject("donuts_box_buttonGRP", futa);
  std::array<eng::MeshRenderer*, 10> r{};
  for (int i = 0; i < 10; ++i) {
    r[i] = h.w.world->CreateObject("donuts_box_button" + std::to_string(i + 1), box)->AddComponent<eng::MeshRenderer>();
    // The green of 0.4 lies below the 0.5 that counts as lit, so the buttons start dark. The blue
    // of 0.6 differs from the 10/255 read at the end, which shows that the colours were not put
    // back.
    r[i]->material().SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
  }
  box->SetActive(false);  // the player has not opened the box: the buttons are hidden
  AC::eventInfo[5] = true;
  // Set by hand because no hint board has been opened to choose the number; the answer board shows
  // the answer for hintNo.
  AC::hintNo = 6;
  h.ui->DispAnswerBoard();
  ASSERT_NE(h.Part("AnswerBoard", "Answer6"), nullptr);
  // While the answer is up, the two groups swap: the hidden buttons show and the group under the
  // lid is hidden. Closing must undo both.
  EXPECT_TRUE(box->activeSelf());
  EXPECT_FALSE(grp->activeSelf());
  // The sequence in which the buttons light up, by number from 1. Page 4, for example, has 1, 6
  // and 7 lit.
  constexpr std::array<int, 10> order{1, 6, 7, 2, 3, 4, 5, 10, 9, 8};
  auto lit = [&] {
    int n = 0;
    for (int b : order) n += r[b - 1]->material().GetColor("_Color").g > 0.5f ? 1 : 0;
    return n;
  };
  // Checks both sides: the first k buttons of the order are lit and the others dark. A count alone
  // would accept the wrong buttons.
  auto litPrefix = [&](int k) {
    for (int i = 0; i < 10; ++i)
      if ((r[order[i] - 1]->material().GetColor("_Color").g > 0.5f) != (i < k)) return false;
    return true;
  };
  EXPECT_EQ(lit(), 0);
  for (int page = 2; page <= 11; ++page) {
    h.Tap("AnswerBoard", "Answer6/HintRightButton");
    EXPECT_TRUE(litPrefix(page - 1)) << "forward to page " << page;
  }
  // Going back, a page must also put buttons out. Page 10 keeps nine lit and darkens button 8, the
  // last of the order.
  for (int page = 10; page >= 1; --page) {
    h.Tap("AnswerBoard", "Answer6/HintLeftButton");
    EXPECT_TRUE(litPrefix(page - 1)) << "back to page " << page;
  }
  h.Tap("AnswerBoard", "Answer6/HintCloseButton");
  EXPECT_FALSE(box->activeSelf());
  EXPECT_TRUE(grp->activeSelf());
  // Hidden buttons keep whatever the answer left: their colours are not the player's.
  EXPECT_FLOAT_EQ(r[0]->material().GetColor("_Color").b, 10 / 255.f);
}
