/*
 * Drives the panel wall through its arrow handlers and through scripted messages, and checks which
 * screen ends up under the container. A change replaces the screen at once, but the new screen
 * reports its targets when it starts, so the helpers run one frame after each change. The tests
 * share the static state of the application controller and the wall's back table, which maps a
 * screen to the one its back arrow returns to.
 */
#include <gtest/gtest.h>

#include "game/core/Const.h"
#include "game/navigation/MoveButtonInfo.h"
#include "tests/game/navigation/NavFixture.h"

namespace navtest {
namespace {

using game::Const;

class PanelWallTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    // 120 and 130 both lead right to 200, which goes back to where it came from
    // (200's own back target, 999, is only the fallback).
    WriteScreen(120, R"("m_RightScreenNo": 200)");
    WriteScreen(130, R"("m_RightScreenNo": 200)");
    WriteScreen(200, R"("m_BackScreenNo": 999, "m_LeftScreenNo": 130, "m_OnBeforeBack": true)");
    WriteScreen(999, R"("m_LeftScreenNo": 120)");
  }
  // The tap helpers call the wall's handlers directly, so a press gets through even when the arrow
  // object is inactive. What stops it then must be the wall's own lock and target checks.
  void TapLeft() { wall_->OnLeftButton(); Frames(1); }
  void TapRight() { wall_->OnRightButton(); Frames(1); }
  void TapBack() { wall_->OnBackButton(); Frames(1); }
};

TEST_F(PanelWallTest, ShowsTheScreenTemplateUnderTheContainerAndHidesTheLock) {
  Show(120);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->name(), "Screen120");
  EXPECT_EQ(Current()->localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_EQ(AC::nowScreenNo, 120);
  EXPECT_EQ(Heard("DispLockImage false"), 1u);
  Show(130);
  // The old screen is gone as soon as the new one is up; the container holds one screen at a time.
  EXPECT_EQ(container_->childCount(), 1u);
  EXPECT_EQ(Current()->name(), "Screen130");
  EXPECT_EQ(AC::beforeScreenNo, 120);
}

TEST_F(PanelWallTest, ChangeClearsTheTargetsButLeavesTheArrowsUntilTheNewScreenReports) {
  Show(200);
  ASSERT_TRUE(left_->activeSelf());
  // A scripted change and a back tap in the same frame, before 120 has started: the
  // back arrow of 200 must not fire any more.
  world_->bus().Send(world_->bus().FindByTag("PanelWall"), "OnScreenButton", 120);
  // The targets drop to 0, which means no target, at the moment of the change, while the arrow
  // objects keep the look that screen 200 gave them.
  EXPECT_EQ(wall_->m_LeftNo, 0);
  EXPECT_EQ(wall_->m_RightNo, 0);
  EXPECT_EQ(wall_->m_BackNo, 0);
  EXPECT_TRUE(left_->activeSelf());
  EXPECT_TRUE(back_->activeSelf());
  // The back arrow is still visible here, but its target is 0, so the press does nothing. The next
  // frame starts 120, which reports its right target 200 and brings the arrows in line.
  wall_->OnBackButton();
  EXPECT_EQ(AC::nowScreenNo, 120);
  Frames(1);
  EXPECT_EQ(wall_->m_RightNo, 200);
  EXPECT_FALSE(left_->activeSelf());
  EXPECT_TRUE(right_->activeSelf());
}

TEST_F(PanelWallTest, ArrowsFollowTheTargetsOnceTheScreenHasSettled) {
  Show(200);
  EXPECT_TRUE(left_->activeSelf());
  EXPECT_FALSE(right_->activeSelf());
  EXPECT_TRUE(back_->activeSelf());
  EXPECT_FALSE(AC::onMoveLock);
  // Hiding the arrows also takes the move lock, so a press is refused until something releases it.
  wall_->UnDispMoveButton();
  EXPECT_TRUE(AC::onMoveLock);
  EXPECT_FALSE(left_->activeSelf());
  EXPECT_FALSE(back_->activeSelf());
}

TEST_F(PanelWallTest, FirstBackEntryStaysUntilUsed) {
  Show(120);
  TapRight();  // 120 -> 200 records [200] = 120
  EXPECT_EQ(wall_->backScreenTable.at(200), 120);
  TapLeft();   // 200 -> 130
  TapRight();  // 130 -> 200: the entry from 120 is kept
  EXPECT_EQ(wall_->backScreenTable.at(200), 120);
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 120);
  // Going back uses up the entry. That frees the slot, so the next arrival at 200 can record a new
  // origin.
  EXPECT_FALSE(wall_->backScreenTable.contains(200));
  // Reached again from 130, it now leads back there.
  Show(130);
  TapRight();
  EXPECT_EQ(wall_->backScreenTable.at(200), 130);
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 130);
}

TEST_F(PanelWallTest, BackWithoutEntryUsesTheFixedTarget) {
  Show(200);  // scripted arrival from screen 0: entry [200] = 0
  // The recorded entry would win over the fixed target, so it has to go before 999 can be reached.
  wall_->backScreenTable.clear();
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 999);
}

TEST_F(PanelWallTest, ArrivalByTheBackArrowRecordsNoEntry) {
  // 300 goes back to where it came from; 310's back arrow leads to 300.
  WriteScreen(300, R"("m_BackScreenNo": 120, "m_OnBeforeBack": true)");
  WriteScreen(310, R"("m_BackScreenNo": 300)");
  Show(310);
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 300);
  // An entry here would read [300] = 310, and since 310 leads back to 300 the player would bounce
  // between the two screens.
  EXPECT_FALSE(wall_->backScreenTable.contains(300));
  EXPECT_EQ(AC::moveScreenButton, Const::MoveScreenButton::NONE);
}

TEST_F(PanelWallTest, EventBackWinsAndLeavesTheBackEntryAlone) {
  WriteScreen(210, R"("m_BackScreenNo": 999, "m_OnBeforeBack": true, "m_OnEventBack": true,
                      "m_EventNo": 5, "m_EventBackScreenNo": 130)");
  WriteScreen(125, R"("m_RightScreenNo": 210)");
  Show(125);
  TapRight();
  ASSERT_EQ(wall_->backScreenTable.at(210), 125);
  // Set after the arrival, so the entry [210] = 125 already exists. Three targets now compete for
  // the back arrow: 130 from the event, 125 from the table and 999 from the template. The event
  // one is taken, and the entry is not used up.
  AC::eventInfo[5] = true;
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 130);
  EXPECT_EQ(wall_->backScreenTable.at(210), 125);
}

TEST_F(PanelWallTest, BackArrowSendsItsMessageFirst) {
  WriteScreen(220, R"("m_BackScreenNo": 120, "m_OnBackSendMessage": true, "m_BackSendTag": "Receiver",
                      "m_BackSendMessage": "Ping")");
  Show(220);
  TapBack();
  EXPECT_EQ(Heard("Ping"), 1u);
  EXPECT_EQ(AC::nowScreenNo, 120);
}

TEST_F(PanelWallTest, ArrowsAreIgnoredWhileLockedOrWithoutTarget) {
  Show(120);
  AC::onMoveLock = true;
  TapRight();
  EXPECT_EQ(AC::nowScreenNo, 120);
  AC::onMoveLock = false;
  TapLeft();  // 120 has no left target
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 120);
  EXPECT_EQ(AC::moveScreenButton, Const::MoveScreenButton::NONE);
}

TEST_F(PanelWallTest, ScriptedChangesGoThroughTheLock) {
  Show(120);
  AC::onMoveLock = true;
  // The lock holds back the arrows, not the OnScreenButton message, so scripts can move the player
  // on while input is blocked.
  Show(130);
  EXPECT_EQ(AC::nowScreenNo, 130);
}

TEST_F(PanelWallTest, ScreenWithoutTargetsKeepsTheLock) {
  WriteScreen(400, "");
  Show(400);
  EXPECT_TRUE(AC::onMoveLock);
  EXPECT_FALSE(left_->activeSelf());
  EXPECT_FALSE(right_->activeSelf());
  EXPECT_FALSE(back_->activeSelf());
  // Only another screen lets go of it.
  Show(120);
  EXPECT_FALSE(AC::onMoveLock);
}

TEST_F(PanelWallTest, SetBackButtonReplacesOnlyTheBackTarget) {
  Show(200);
  wall_->SetBackButton(130);
  EXPECT_EQ(wall_->m_BackNo, 130);
  EXPECT_EQ(wall_->m_LeftNo, 130);
  // Screen 200 prefers its table entry to the back target, so the entry is cleared to let the
  // replaced target 130 show. The left target was 130 from the template already and must stay so.
  wall_->backScreenTable.clear();
  TapBack();
  EXPECT_EQ(AC::nowScreenNo, 130);
}

TEST_F(PanelWallTest, HidingTheScreenKeepsItsState) {
  Show(120);
  eng::Object* screen = Current();
  wall_->UnDispScreen();
  EXPECT_FALSE(screen->activeSelf());
  // Hiding deactivates the same object instead of destroying it, so whatever the screen holds
  // survives until it is shown again. ClearScreen is the call that removes it.
  EXPECT_EQ(Current(), screen);
  wall_->DispScreen();
  EXPECT_TRUE(screen->activeSelf());
  wall_->ClearScreen();
  EXPECT_EQ(container_->childCount(), 0u);
}

TEST_F(PanelWallTest, GameStartEmptiesTheTableAndShowsScreen100) {
  WriteScreen(100, R"("m_RightScreenNo": 120)");
  wall_->backScreenTable[200] = 120;
  left_->SetLocalPosition({-335, 0, 0});
  right_->SetLocalPosition({335, 0, 0});
  wall_->GameStartInitProc();
  Frames(1);
  EXPECT_TRUE(wall_->backScreenTable.empty());
  EXPECT_EQ(AC::nowScreenNo, 100);
  // The standard class keeps the arrows where the layout put them.
  EXPECT_EQ(left_->localPosition(), eng::Vec3(-335, 0, 0));
}

TEST_F(PanelWallTest, GameStartMovesTheSideArrowsInOnNarrowClasses) {
  WriteScreen(100, "");
  // Each pass turns on one class and puts the arrows back at 335, so the second class cannot pass
  // on the first one's result. Both arrows move 25 towards the centre: -335 becomes -310 and 335
  // becomes 310.
  for (bool* cls : {&AC::onAspect34, &AC::onAspect4159}) {
    AC::onAspect34 = AC::onAspect4159 = false;
    *cls = true;
    left_->SetLocalPosition({-335, 0, 0});
    right_->SetLocalPosition({335, 0, 0});
    wall_->GameStartInitProc();
    EXPECT_EQ(left_->localPosition(), eng::Vec3(-310, 0, 0));
    EXPECT_EQ(right_->localPosition(), eng::Vec3(310, 0, 0));
  }
}

TEST_F(PanelWallTest, MissingScreenTemplateIsLoggedAndLeavesNothing) {
  Show(120);
  Show(777);
  // The old screen is removed even though nothing can replace it, and the current number still
  // moves on to 777.
  EXPECT_EQ(container_->childCount(), 0u);
  EXPECT_EQ(AC::nowScreenNo, 777);
  EXPECT_FALSE(errors_.empty());
}

}  // namespace
}  // namespace navtest
