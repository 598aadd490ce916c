/*
 * Exercises a screen's life from start to the end of its camera move: interface messages, camera
 * placement, the move lock, and the messages and screen changes that follow. Each test writes
 * small templates, shows them and steps time in frames of 1/60 second, then reads the camera, the
 * arrows, the recorded messages and the static game state. The later tests cover the choice of a
 * follow-up screen by events and the camera table lookup, including its defaults when a row or the
 * table cannot be used.
 */
#include <gtest/gtest.h>

#include "game/navigation/ScreenController.h"
#include "game/navigation/SetCameraPos.h"
#include "tests/game/navigation/NavFixture.h"
#include "support/temp_dir.h"

namespace navtest {
namespace {

using game::ScreenController;
using game::SetCameraPos;

constexpr float kEps = 1e-3f;

// Compares each component on its own with an absolute tolerance. Angles are not wrapped, so 0 and
// 360 degrees count as different.
void ExpectNear(const eng::Vec3& a, const eng::Vec3& b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z, b.z, kEps);
}

class ScreenControllerTest : public NavFixture {
 protected:
  void SetUp() override {
    NavFixture::SetUp();
    // Replaces the empty table of the base fixture, which works because no screen has started yet
    // and the table has not been read. Screen 500 has two rows to show that the first one counts.
    // Rows 540 and 600 leave fields out, and 101 has no row, so the camera goes to the origin
    // there.
    WriteCameraTable(R"({"screen": 100, "posx": 0, "posy": 0, "posz": 0, "rotatex": 0, "rotatey": 0, "rotatez": 0,
                         "fov": 60, "fov919": 70, "fov12": 65},
                        {"screen": 500, "posx": 1, "posy": 2, "posz": 3, "rotatex": 10, "rotatey": 90, "rotatez": 0,
                         "fov": 50, "fov919": 55, "fov12": 52},
                        {"screen": 500, "posx": 9, "posy": 9, "posz": 9, "fov": 9},
                        {"screen": 540, "posx": 7, "posy": 0, "posz": 0},
                        {"screen": 600, "posx": 4, "posy": 0, "posz": 0, "fov": 40})");
    WriteScreen(100, R"("m_RightScreenNo": 500)");
    WriteScreen(101, R"("m_RightScreenNo": 500)");
  }
  // Looked up anew on each call, because a screen change destroys the controller along with its
  // screen. Null when the container is empty.
  ScreenController* Controller() const { return Current() ? Current()->GetComponent<ScreenController>() : nullptr; }
};

TEST_F(ScreenControllerTest, StartTalksToTheInterfaceAndRecordsTheVisitEvent) {
  WriteScreen(510, R"("m_LeftScreenNo": 100, "m_OnSaveEvent": true, "m_SaveEventNo": 42,
                      "m_OnMoveStartSendMessageObj": true, "m_OnMoveStartSendTag": "Receiver",
                      "m_OnMoveStartSendMessage": "Ping")");
  WriteScreen(520, R"("m_LeftScreenNo": 100, "m_OnCinema": true)");
  Show(510);
  EXPECT_TRUE(AC::eventInfo[42]);
  // Checks the order as well as the content: the lock image goes away, the menu appears, and the
  // screen's own start message comes last.
  EXPECT_EQ(HeardMessages(), (std::vector<std::string>{"DispLockImage false", "DispMenu", "Ping"}));
  // Drops what screen 510 caused, so the counts below belong to 520 alone. A cinema screen sends
  // StartCinema in place of DispMenu.
  recorder_->entries().clear();
  Show(520);
  EXPECT_EQ(Heard("StartCinema"), 1u);
  EXPECT_EQ(Heard("DispMenu"), 0u);
}

TEST_F(ScreenControllerTest, JumpPutsTheCameraAtTheFirstRowOfItsScreen) {
  WriteScreen(500, R"("m_LeftScreenNo": 100)");
  // Without m_OnMoveCamera the camera is placed in the frame that starts the screen, so the lock
  // is already released and the arrows are shown when this returns.
  Show(500);
  ExpectNear(camera_->localPosition(), {1, 2, 3});
  ExpectNear(camera_->localEulerAngles(), {10, 90, 0});
  EXPECT_FLOAT_EQ(cam_->m_FieldOfView, 50);
  EXPECT_FALSE(AC::onMoveLock);
  EXPECT_TRUE(left_->activeSelf());
}

TEST_F(ScreenControllerTest, SmoothMoveLocksUntilTheCameraArrives) {
  WriteScreen(500, R"("m_LeftScreenNo": 100, "m_OnMoveCamera": true, "m_MoveCameraTime": 0.5)");
  // Puts the camera at the origin first, so the move to 500 runs from x = 0 to x = 1.
  Show(100);
  Show(500);
  EXPECT_TRUE(AC::onMoveLock);
  EXPECT_TRUE(Controller()->m_OnMove);
  EXPECT_FALSE(left_->activeSelf());
  // About halfway through the 0.5 seconds. The bounds are wide so that the test does not depend on
  // the easing curve.
  Wait(0.25f);
  EXPECT_GT(camera_->localPosition().x, 0.1f);
  EXPECT_LT(camera_->localPosition().x, 0.9f);
  // With the frame from Show this makes 1 + 15 + 18 = 34 frames, about 0.57 seconds, just past the
  // end of the move.
  Wait(0.3f);
  ExpectNear(camera_->localPosition(), {1, 2, 3});
  ExpectNear(camera_->localEulerAngles(), {10, 90, 0});
  EXPECT_NEAR(cam_->m_FieldOfView, 50, kEps);
  EXPECT_FALSE(Controller()->m_OnMove);
  EXPECT_FALSE(AC::onMoveLock);
  EXPECT_TRUE(left_->activeSelf());
}

TEST_F(ScreenControllerTest, DelayBeforeTheMoveKeepsTheCameraStill) {
  WriteScreen(500, R"("m_LeftScreenNo": 100, "m_OnMoveCamera": true, "m_MoveCameraTime": 0.2,
                      "m_MoveCameraDelay": 0.5)");
  Show(100);
  Show(500);
  Wait(0.4f);
  ExpectNear(camera_->localPosition(), {0, 0, 0});
  // During the delay the move has not begun, so m_OnMove is still false, yet the lock is held from
  // the start. Code that needs to know whether the player may act has to look at the lock.
  EXPECT_FALSE(Controller()->m_OnMove);
  EXPECT_TRUE(AC::onMoveLock);
  Wait(0.5f);
  ExpectNear(camera_->localPosition(), {1, 2, 3});
  EXPECT_FALSE(AC::onMoveLock);
}

TEST_F(ScreenControllerTest, IgnoredPreviousScreenJumpsAndSettlesInTheSameFrame) {
  WriteScreen(500, R"("m_LeftScreenNo": 100, "m_OnMoveCamera": true, "m_IgnoreMoveCameraScreen": [101, 102])");
  // The screen being left decides between a jump and a smooth move: 101 is in the ignore list of
  // 500, 100 is not.
  Show(101);
  Show(500);  // one frame
  ExpectNear(camera_->localPosition(), {1, 2, 3});
  EXPECT_FALSE(AC::onMoveLock);
  EXPECT_TRUE(left_->activeSelf());
  // From a screen not in the list the same screen moves smoothly.
  Show(100);
  Show(500);
  EXPECT_TRUE(AC::onMoveLock);
  EXPECT_TRUE(Controller()->m_OnMove);
}

TEST_F(ScreenControllerTest, LeavingDuringTheMoveSkipsItsEndAndKeepsTheLock) {
  WriteScreen(500, R"("m_LeftScreenNo": 100, "m_OnMoveCamera": true, "m_MoveCameraTime": 1.0,
                      "m_OnMoveEndSendMessageObj2": true, "m_OnMoveEndSendTag2": "Receiver",
                      "m_OnMoveEndSendMessage2": "Ping")");
  WriteScreen(590, "");  // a stop without arrows: it never releases the lock itself
  Show(100);
  Show(500);
  Wait(0.3f);
  // Taken about 0.3 seconds into a move of one second. The check further down that x is above 0
  // proves the camera was really under way when the screen was left.
  const eng::Vec3 midway = camera_->localPosition();
  Show(590);
  // Runs well past the time at which the abandoned move would have ended and sent its message.
  Wait(1.5f);
  EXPECT_EQ(Heard("Ping"), 0u);
  EXPECT_TRUE(AC::onMoveLock);
  // 590 has no camera row: it jumped to the origin; the old tween did not pull it on.
  ExpectNear(camera_->localPosition(), {0, 0, 0});
  EXPECT_GT(midway.x, 0.f);
  // The next screen with an arrow lets go of it.
  Show(100);
  EXPECT_FALSE(AC::onMoveLock);
}

TEST_F(ScreenControllerTest, WaitsDieWithTheScreen) {
  WriteScreen(530, R"("m_LeftScreenNo": 100,
                      "m_OnMoveEndChangeScreen": true, "m_OnMoveEndChangeScreenNo": 101, "m_OnMoveEndChangeDelay": 1.0,
                      "m_OnMoveEndSendMessageObj": true, "m_OnMoveEndSendTag": "Receiver",
                      "m_OnMoveEndSendMessage": "Ping", "m_OnMoveEndSendMessageDelay": 1.0)");
  WriteScreen(540, R"("m_LeftScreenNo": 100, "m_OnMoveCamera": true, "m_MoveCameraDelay": 1.0,
                      "m_MoveCameraTime": 0.1)");
  Show(530);
  Wait(0.5f);
  Show(100);
  // Screen 530 was left after half of its 1.0 second waits. By now both would have run out, so a
  // surviving wait would show as screen 101 or as a Ping.
  Wait(1.0f);
  EXPECT_EQ(AC::nowScreenNo, 100);
  EXPECT_EQ(Heard("Ping"), 0u);

  Show(540);
  Wait(0.5f);
  Show(100);
  // Screen 540 has a table row at x = 7. If its delayed move outlived it, the camera would drift
  // there from the position noted here.
  const eng::Vec3 at100 = camera_->localPosition();
  Wait(1.0f);
  ExpectNear(camera_->localPosition(), at100);
  EXPECT_EQ(AC::nowScreenNo, 100);
}

TEST_F(ScreenControllerTest, DelayedChangeAndMessageRunWhenTheScreenStays) {
  WriteScreen(530, R"("m_LeftScreenNo": 100,
                      "m_OnMoveEndChangeScreen": true, "m_OnMoveEndChangeScreenNo": 101, "m_OnMoveEndChangeDelay": 0.5,
                      "m_OnMoveEndSendMessageObj": true, "m_OnMoveEndSendTag": "Receiver",
                      "m_OnMoveEndSendMessage": "Ping", "m_OnMoveEndSendMessageDelay": 0.25,
                      "m_OnMoveEndSendMessageObj2": true, "m_OnMoveEndSendTag2": "Receiver",
                      "m_OnMoveEndSendMessage2": "Pong")");
  // The end steps keep separate waits, counted from the end of the move, which is immediate here.
  // Pong has no delay and arrives in this frame, Ping follows at 0.25 seconds and the change at
  // 0.5, so the two waits of 0.3 below stop once between them and once after both.
  Show(530);
  EXPECT_EQ(Heard("Pong"), 1u);
  EXPECT_EQ(Heard("Ping"), 0u);
  Wait(0.3f);
  EXPECT_EQ(Heard("Ping"), 1u);
  EXPECT_EQ(AC::nowScreenNo, 530);
  Wait(0.3f);
  EXPECT_EQ(AC::nowScreenNo, 101);
}

TEST_F(ScreenControllerTest, MovingOnAtOnceFromTheEndOfItsOwnMove) {
  // The screen is destroyed from inside its own end steps (for a smooth move, from the
  // position tween's completion); the rest of those steps must not touch freed memory
  // (ASan) nor leave the next screen locked or without arrows.
  WriteScreen(561, R"("m_LeftScreenNo": 100)");
  // Three ways out of the end steps: a direct change after a jump, the same change after a smooth
  // move, and an event switch after a smooth move. The empty event list makes the switch apply at
  // once.
  const char* cases[] = {
      R"("m_OnMoveEndChangeScreen": true, "m_OnMoveEndChangeScreenNo": 561)",
      R"("m_OnMoveCamera": true, "m_MoveCameraTime": 0.2, "m_OnMoveEndChangeScreen": true,
         "m_OnMoveEndChangeScreenNo": 561)",
      R"("m_OnMoveCamera": true, "m_MoveCameraTime": 0.2, "m_OnSwitchScreen": true, "m_OnSwitchEventNo": [],
         "m_OnSwitchScreenNo": 561)",
  };
  int no = 570;
  for (const char* settings : cases) {
    WriteScreen(no, std::string(R"("m_LeftScreenNo": 100, )") + settings);
    Show(100);
    // Cleared after the return to 100, so an error found below comes from the case being run.
    errors_.clear();
    Show(no);
    Wait(0.5f);
    EXPECT_EQ(AC::nowScreenNo, 561) << settings;
    EXPECT_EQ(AC::beforeScreenNo, no) << settings;
    EXPECT_FALSE(AC::onMoveLock) << settings;
    EXPECT_TRUE(left_->activeSelf()) << settings;
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    // A number of its own for each case lets the beforeScreenNo check show that this very screen
    // was the one that moved on.
    ++no;
  }
}

TEST_F(ScreenControllerTest, MoveEndReachesOnlyDirectGimmickChildren) {
  // Four children cover the rule. Gimmick is tagged and a direct child, so it hears MoveEnd; Inner
  // has the tag but sits one level deeper, and Untagged lacks the tag. Silent has the tag but no
  // component to receive the message, which must not be logged as an error.
  WriteScreen(550, R"("m_LeftScreenNo": 100)", R"(
      { "name": "Gimmick", "tag": "UnitShikake", "components": [ { "type": "TestStandIn" } ],
        "children": [ { "name": "Inner", "tag": "UnitShikake", "components": [ { "type": "TestStandIn" } ] } ] },
      { "name": "Silent", "tag": "UnitShikake" },
      { "name": "Untagged", "components": [ { "type": "TestStandIn" } ] })");
  errors_.clear();
  Show(550);
  EXPECT_EQ(static_cast<std::size_t>(recorder_->Count("Gimmick:MoveEnd")), 1u);
  EXPECT_EQ(static_cast<std::size_t>(recorder_->Count("Inner:MoveEnd")), 0u);
  EXPECT_EQ(static_cast<std::size_t>(recorder_->Count("Untagged:MoveEnd")), 0u);
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// One row of the switch table: the settings are JSON members added to screen 560, and the listed
// events are set before that screen is shown.
struct SwitchCase {
  const char* name;
  const char* settings;
  std::vector<int> eventsSet;
  int expectScreen;  // 560 = stayed (arrows shown)
};

class SwitchTest : public ScreenControllerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, ChoosesTheScreenAfterTheMove) {
  const SwitchCase& c = GetParam();
  WriteScreen(560, std::string(R"("m_LeftScreenNo": 100, )") + c.settings);
  WriteScreen(561, R"("m_LeftScreenNo": 100)");
  WriteScreen(562, R"("m_LeftScreenNo": 100)");
  // Has to come before Show, because 560 makes its choice in the frame that starts it.
  for (int e : c.eventsSet) AC::eventInfo[static_cast<std::size_t>(e)] = true;
  Show(560);
  // One more frame gives a screen that was switched to time to start.
  Frames(1);
  EXPECT_EQ(AC::nowScreenNo, c.expectScreen);
  if (c.expectScreen == 560) {
    EXPECT_TRUE(left_->activeSelf());
  }
}

// The first switch needs every event in its list; the before-event switch applies while none of
// its events is set. An empty list therefore satisfies either one, and a list left out of the
// template holds event 0. The first switch is tried first: with events 3 and 4 set, its list [3,
// 4] is complete and leads to 561, although the empty before list would allow 562. With event 8
// set, the before list [7, 8] no longer applies and the player stays on 560.
INSTANTIATE_TEST_SUITE_P(
    Options, SwitchTest,
    ::testing::Values(
        SwitchCase{"FirstWinsWhenBothApply",
                   R"("m_OnSwitchScreen": true, "m_OnSwitchEventNo": [3, 4], "m_OnSwitchScreenNo": 561,
                      "m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventNo": [], "m_OnSwitchBeforeEventScreenNo": 562)",
                   {3, 4}, 561},
        SwitchCase{"FirstNeedsEveryEvent",
                   R"("m_OnSwitchScreen": true, "m_OnSwitchEventNo": [3, 4], "m_OnSwitchScreenNo": 561)", {3}, 560},
        SwitchCase{"EmptyBeforeListAlwaysSwitches",
                   R"("m_OnSwitchScreen": true, "m_OnSwitchEventNo": [3], "m_OnSwitchScreenNo": 561,
                      "m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventNo": [], "m_OnSwitchBeforeEventScreenNo": 562)",
                   {}, 562},
        SwitchCase{"BeforeEventStopsOnceAnyIsSet",
                   R"("m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventNo": [7, 8], "m_OnSwitchBeforeEventScreenNo": 562)",
                   {8}, 560},
        SwitchCase{"BeforeEventWhileNoneIsSet",
                   R"("m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventNo": [7, 8], "m_OnSwitchBeforeEventScreenNo": 562)",
                   {}, 562},
        SwitchCase{"EmptyFirstListAlwaysSwitches",
                   R"("m_OnSwitchScreen": true, "m_OnSwitchEventNo": [], "m_OnSwitchScreenNo": 561)", {}, 561},
        SwitchCase{"DefaultListWaitsForTheClear", R"("m_OnSwitchScreen": true, "m_OnSwitchScreenNo": 561)", {}, 560},
        SwitchCase{"DefaultListAfterTheClear", R"("m_OnSwitchScreen": true, "m_OnSwitchScreenNo": 561)", {0}, 561},
        SwitchCase{"DefaultBeforeListOnlyBeforeTheClear",
                   R"("m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventScreenNo": 562)", {0}, 560}),
    [](const ::testing::TestParamInfo<SwitchCase>& i) { return std::string(i.param.name); });

TEST(ScreenControllerDefaults, SwitchListsHoldEventZero) {
  // Built without a world, so these are the plain member defaults that a template gets when it
  // omits the fields. Leaving a list out is thus not the same as writing an empty one.
  ScreenController c;
  EXPECT_EQ(c.m_OnSwitchEventNo, std::vector<int>{0});
  EXPECT_EQ(c.m_OnSwitchBeforeEventNo, std::vector<int>{0});
  EXPECT_FLOAT_EQ(c.m_MoveCameraTime, 0.8f);
}

struct FovCase {
  const char* name;
  bool on12, on919, on34, on4159;
  float expect;
};

class MissingRowTest : public ScreenControllerTest, public ::testing::WithParamInterface<FovCase> {};

TEST_P(MissingRowTest, GivesTheOriginAndTheDefaultViewOfTheClass) {
  const FovCase& c = GetParam();
  AC::onAspect12 = c.on12;
  AC::onAspect919 = c.on919;
  AC::onAspect34 = c.on34;
  AC::onAspect4159 = c.on4159;
  // Moved and turned away from the origin first, so the zeros below must come from the screen and
  // not from an untouched camera.
  camera_->SetLocalPosition({5, 5, 5});
  camera_->SetLocalEulerAngles({0, 45, 0});
  WriteScreen(580, R"("m_LeftScreenNo": 100)");
  Show(580);
  ExpectNear(camera_->localPosition(), {0, 0, 0});
  ExpectNear(camera_->localEulerAngles(), {0, 0, 0});
  EXPECT_FLOAT_EQ(cam_->m_FieldOfView, c.expect);
}

// Screen 580 has no table row, so the expected values are the defaults of the row structure. The
// 3:4 and 41:59 classes share the standard view of 90, while 9:19 has a default of its own.
INSTANTIATE_TEST_SUITE_P(Classes, MissingRowTest,
                         ::testing::Values(FovCase{"Standard", false, false, false, false, 90.f},
                                           FovCase{"ThreeByFour", false, false, true, false, 90.f},
                                           FovCase{"FortyOneByFiftyNine", false, false, false, true, 90.f},
                                           FovCase{"NineByNineteen", false, true, false, false, 99.7f},
                                           FovCase{"OneByTwo", true, false, false, false, 0.f}),
                         [](const ::testing::TestParamInfo<FovCase>& i) { return std::string(i.param.name); });

TEST_F(ScreenControllerTest, TableRowsGiveTheViewOfTheClass) {
  auto info = SetCameraPos::ScreenPos(*world_, 100);
  EXPECT_FLOAT_EQ(SetCameraPos::AspectFOV(info), 60);
  // The class is looked at when AspectFOV is called, not when the row is read, so the same info
  // gives another view once a flag changes. With both flags on, 65 is returned instead of 70.
  AC::onAspect919 = true;
  EXPECT_FLOAT_EQ(SetCameraPos::AspectFOV(info), 70);
  AC::onAspect12 = true;  // 1:2 is tested first
  EXPECT_FLOAT_EQ(SetCameraPos::AspectFOV(info), 65);
  // A row that leaves fields out keeps their defaults.
  info = SetCameraPos::ScreenPos(*world_, 600);
  EXPECT_EQ(info.cameraPos, eng::Vec3(4, 0, 0));
  EXPECT_FLOAT_EQ(info.cameraFOV, 40);
  EXPECT_FLOAT_EQ(info.camera919FOV, 99.7f);
}

// Uses the lookup that takes the resources directly, so no world or screen is needed. A table that
// cannot be used must give the default view of 90 instead of failing.
TEST(SetCameraPosTable, MissingOrMalformedTablesGiveTheDefault) {
  const auto dir = testsupport::MakeTempDir("obs_nav_camera_table_");
  std::filesystem::create_directories(dir / "Data");
  struct Case {
    const char* text;
    float expectFov;
  };
  const Case cases[] = {
      {nullptr, 90.f},                                                              // no file
      {R"({ "sheets": [] })", 90.f},                                                // no sheet
      {R"({ "sheets": [ { "name": "x" } ] })", 90.f},                               // no list
      {R"({ "sheets": [ { "list": [ {"screen": 7, "fov": "wide"} ] } ] })", 90.f},  // wrong kind
      {R"({ "sheets": [ { "list": [ 3, {"screen": 7, "fov": 33} ] } ] })", 33.f},  // junk row skipped
      {R"({ "sheets": [ { "list": [ {"screen": 7, "fov": 33} ] }, { "list": [ {"screen": 7, "fov": 44} ] } ] })", 33.f},
      {R"({ "sheets": [ { "list": [] }, { "list": [ {"screen": 7, "fov": 44} ] } ] })", 90.f},  // first sheet only
  };
  for (const Case& c : cases) {
    // Removing a file that does not exist is no error, so this also holds for the first pass. It
    // keeps the text of one case from reaching the next.
    std::filesystem::remove(dir / "Data" / "RoomCameraPos.json");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // lookup reads it.
    if (c.text) std::ofstream(dir / "Data" / "RoomCameraPos.json") << c.text;
    // The table is cached after its first read, so each case gets fresh resources; otherwise the
    // first result would be repeated.
    eng::Resources res(dir);
    EXPECT_FLOAT_EQ(SetCameraPos::ScreenPos(res, 7).cameraFOV, c.expectFov) << (c.text ? c.text : "(no file)");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace navtest
