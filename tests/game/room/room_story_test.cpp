// The story steps of the room controller, timed in simulated frames.
#include "engine/MessageBus.h"
#include "game/core/Const.h"
#include "tests/game/room/room_fixture.h"

namespace roomtest {
namespace {

using F = game::Const::Floor;
constexpr float kTol = 2.5f * RoomFixture::kFrame;  // a step lands on a frame boundary

// Starts each test in a room that has been set up by SetRoom and has run one frame, with nothing
// in the log and the clock at 0. Times in the tests therefore count from their own first message.
class StoryTest : public RoomFixture {
 protected:
  void SetUp() override {
    // Has to come first: it makes the world in which BuildRoom creates the room.
    RoomFixture::SetUp();
    BuildRoom();
    Send("SetRoom");
    Frames(1);
    // Drops whatever the set-up itself sent, so that it is not counted as part of a story step.
    Log().clear();
    Now() = 0;
  }
  float Y(const std::string& path) const { return Piece(path)->localPosition().y; }
};

TEST_F(StoryTest, FirstPressOf2FRecordsItsEventAndMovesAfterThePressAndAWait) {
  Send("PushElevator2FButton");
  // Both floors change with the press, before anything moves: floor is the target, floorBK the
  // floor being left.
  EXPECT_EQ(AC::floor, F::F2);
  EXPECT_EQ(rc_->floorBK, F::F1);
  // Equality with 0 holds because the press sends these at once, before a frame has run.
  EXPECT_EQ(When("StartCinema"), 0.f);
  EXPECT_EQ(When("PlayElevatorSwitchSound"), 0.f);
  Wait(1.15f);
  EXPECT_EQ(When("OnScreenButton 270"), -1.f);
  Wait(0.1f);
  EXPECT_NEAR(When("OnScreenButton 270"), 1.2f, kTol);
  EXPECT_TRUE(AC::eventInfo[24]);
  // The pressed button came back to where it was.
  EXPECT_NEAR(Piece("elevator/elevator_panel/elevator_button2f")->localPosition().x, 0.f, 1e-5f);

  Log().clear();
  // Event 24 is set by now, so the same button leads to screen 400 instead of 270. The clock was
  // not set back, so the check below asks only whether the screen was heard.
  Send("PushElevator2FButton");
  Wait(1.3f);
  EXPECT_GE(When("OnScreenButton 400"), 0.f);
}

TEST_F(StoryTest, FirstPressOf3FGoesToTheScreenOfTheFloorItLeft) {
  struct Case {
    int from;
    int screen;
  };
  for (const Case c : {Case{F::F1, 295}, Case{F::F2, 275}}) {
    // The first round sets event 40. Without clearing it the second round would be an ordinary
    // press and go to screen 500.
    AC::eventInfo[40] = false;
    AC::floor = c.from;
    Log().clear();
    Send("PushElevator3FButton");
    Wait(1.3f);
    EXPECT_GE(When("OnScreenButton " + std::to_string(c.screen)), 0.f) << "from floor " << c.from;
    EXPECT_TRUE(AC::eventInfo[40]);
  }
  Log().clear();
  // The event is left set this time, so the floor being left no longer matters.
  Send("PushElevator3FButton");
  Wait(1.3f);
  EXPECT_GE(When("OnScreenButton 500"), 0.f);
  // Only the 3F button is lit.
  for (const char* b : {"elevator_button1f", "elevator_button2f", "elevator_button1f_last", "elevator_button2f_last"})
    EXPECT_NEAR(ColorOf(std::string("elevator/elevator_panel/") + b).r, 0.83137256f, 1e-5f) << b;
  EXPECT_FLOAT_EQ(ColorOf("elevator/elevator_panel/elevator_button_uchu_last").g, 0.95686275f);
}

TEST_F(StoryTest, DoorSignalFollowsTheDirectionOfTheRide) {
  AC::floor = F::F2;
  // The signal compares the floor left with the floor reached: from 3F to 2F is a ride down, from
  // 1F to 2F a ride up.
  rc_->floorBK = F::F3;
  Send("OpenElevatorDoor");
  EXPECT_EQ(Count("PlayElevatorSignalDownSound"), 1);
  rc_->floorBK = F::F1;
  Send("OpenElevatorDoor");
  EXPECT_EQ(Count("PlayElevatorSignalUpSound"), 1);
  Wait(0.9f);
  // Both leaves end at the same distance from the middle, with opposite signs.
  EXPECT_NEAR(Piece("elevator/elevator_door_L")->localPosition().x, 0.756f, 1e-5f);
  EXPECT_NEAR(Piece("elevator/elevator_door_R")->localPosition().x, -0.756f, 1e-5f);
}

TEST_F(StoryTest, RideTo3FClimbsJumpsBelowAndRisesIntoTheFloor) {
  AC::floor = F::F3;
  Send("MoveElevator1FTo3F");
  // The resting height for 3F is -3.414, lower than the 6.108 of 2F, so a ride straight up could
  // not end there. The elevator climbs for about three seconds, is moved below the floor and rises
  // into it.
  Wait(2.9f);
  EXPECT_GT(Y("elevator"), 5.f);  // still climbing out of view
  Wait(0.2f);
  EXPECT_LT(Y("elevator"), -5.f);  // jumped below 3F
  Wait(1.5f);
  EXPECT_NEAR(Y("elevator"), -3.414f, 1e-4f);
  // The camera rests 0.054 above the elevator's own position.
  EXPECT_NEAR(camera_->localPosition().y, -3.36f, 1e-4f);
  Wait(1.f);
  EXPECT_NEAR(When("OnScreenButton 297"), 5.5f, kTol);
}

TEST_F(StoryTest, RideTo2FTakesThreeSecondsAndTheCameraRidesAlong) {
  AC::floor = F::F2;
  Send("MoveElevator1FTo2F");
  Wait(3.05f);
  EXPECT_NEAR(Y("elevator"), 6.108f, 1e-4f);
  // At 2F the camera is 0.042 above the elevator, a slightly different offset from the one at 3F.
  EXPECT_NEAR(camera_->localPosition().y, 6.15f, 1e-4f);
  Wait(1.f);
  // The screen follows a second after the elevator has arrived.
  EXPECT_NEAR(When("OnScreenButton 272"), 4.f, kTol);
}

TEST_F(StoryTest, PanelTurnsEndOnTheScreenOfTheFloor) {
  Send("TurnElevatorPanelTo2F");
  Wait(1.6f);
  // The floor is still 1F here, which makes the end screen 285; from 2F the turn below ends on
  // 445.
  EXPECT_NEAR(When("OnScreenButton 285"), 1.5f, kTol);
  EXPECT_NEAR(Piece("elevator/elevator_panel")->localEulerAngles().y, 120.f, 1e-3f);
  AC::floor = F::F2;
  Send("TurnElevatorPanelTo3F");
  Wait(1.6f);
  // Heard on a clock that has run on since the first turn, so only the fact is checked, not the
  // time.
  EXPECT_GE(When("OnScreenButton 445"), 0.f);
  EXPECT_NEAR(Piece("elevator/elevator_panel")->localEulerAngles().y, 240.f, 1e-3f);
}

TEST_F(StoryTest, LampsRecordTheirEventsAndLight) {
  Send("DispUchuHikoshiYellowEye");
  EXPECT_TRUE(AC::eventInfo[2]);
  EXPECT_TRUE(Piece("room1f/uchuhikoshi_yellow_eye")->activeSelf());
  // The other lamp stays dark: each message lights its own eye only.
  EXPECT_FALSE(Piece("room1f/uchuhikoshi_blue_eye")->activeSelf());
  EXPECT_EQ(Count("PlayLampOnSound"), 1);
}

TEST_F(StoryTest, StarKeyEndsOnItsFloorsScreenAfterThreePointTwoSeconds) {
  for (const auto& [floor, screen] : {std::pair{F::F1, 287}, std::pair{F::F2, 442}}) {
    Log().clear();
    // The clock starts again for each floor, so the same times hold in both rounds. The events are
    // the same too; only the last screen depends on the floor.
    Now() = 0;
    AC::floor = floor;
    Send("UseStarKey");
    EXPECT_FALSE(Piece("elevator/anime_item_starKey")->activeSelf());
    Wait(1.1f);
    // The key is hidden when the message arrives and appears within the first 1.1 s.
    EXPECT_TRUE(Piece("elevator/anime_item_starKey")->activeSelf());
    Wait(2.2f);
    EXPECT_NEAR(When("OnScreenButton " + std::to_string(screen)), 3.2f, kTol);
    EXPECT_NEAR(When("PlayUnlockKeySound"), 2.2f, kTol);
    // Hidden again at the end, which also gives the second round the state it begins with.
    EXPECT_FALSE(Piece("elevator/anime_item_starKey")->activeSelf());
    EXPECT_NEAR(Piece("elevator/anime_item_starKey")->localPosition().z, 0.845f, 1e-5f);
  }
}

TEST_F(StoryTest, UsbSoundsAtOnePointThreeArrivesAtOnePointFiveAndMovesOnAtTwoPointFive) {
  Send("UseUSB");
  Wait(2.6f);
  EXPECT_NEAR(When("PlayOpenBoxSound"), 1.3f, kTol);
  EXPECT_NEAR(When("OnScreenButton 457"), 2.5f, kTol);
  EXPECT_NEAR(Piece("room2f/anime_item_usb")->localPosition().z, -0.0049f, 1e-5f);
  // The stick stays visible where it was pushed in, unlike the star key, which vanishes after use.
  EXPECT_TRUE(Piece("room2f/anime_item_usb")->activeSelf());
}

TEST_F(StoryTest, BoardingShowsTheCarriageUnderAWhiteOverlayThatClears) {
  Send("NoruTrain");
  Wait(2.95f);
  // Nothing may be heard at 2.95 s, so the screen change cannot come early by more than the small
  // step to 3 s.
  EXPECT_EQ(When("OnScreenButton 639"), -1.f);
  Wait(0.1f);
  EXPECT_NEAR(When("OnScreenButton 639"), 3.f, kTol);
  auto* image = flash_->GetComponent<eng::Image>();
  EXPECT_TRUE(flash_->activeSelf());
  // The overlay is already opaque when the screen changes, so the change to the carriage happens
  // out of sight.
  EXPECT_NEAR(image->m_Color.a, 1.f, 1e-4f);
  Wait(1.f);
  EXPECT_NEAR(image->m_Color.a, 1.f, 0.05f);  // still white a second after
  Wait(1.6f);
  // By about 5.65 s the overlay is clear, and it is also switched off, not just left transparent.
  EXPECT_NEAR(image->m_Color.a, 0.f, 1e-4f);
  EXPECT_FALSE(flash_->activeSelf());
}

TEST_F(StoryTest, DepartureHandsOverToTheClearScreenAfterExactlyTwelveSeconds) {
  Send("HasshaTrain");
  EXPECT_EQ(Count("PlayHasshaTrainSound"), 1);
  EXPECT_TRUE(Piece("room3f/train_3f")->activeSelf());
  Wait(1.f);
  EXPECT_NEAR(Piece("room3f/train_3f")->localPosition().z, 10.f, 1e-4f);  // the 1 s delay
  Wait(10.95f);
  EXPECT_EQ(When("DispGameClear"), -1.f);
  Wait(0.1f);
  EXPECT_NEAR(When("DispGameClear"), 12.f, kTol);
  // The clear screen runs on its own 12 s timer and does not wait for the train, which reaches z =
  // 75.7 only later.
  EXPECT_LT(Piece("room3f/train_3f")->localPosition().z, 75.7f);  // still running
  EXPECT_TRUE(Piece("room1f/escape_earth")->activeSelf());
  EXPECT_FALSE(Piece("room1f/donut_box")->activeSelf());
  EXPECT_FALSE(Piece("room1f/kakushibeya_madonosoto")->activeSelf());
  Wait(4.1f);
  EXPECT_NEAR(Piece("room3f/train_3f")->localPosition().z, 75.7f, 1e-3f);
  // A new set-up puts the train back and hides it.
  Send("SetRoom");
  // Checked without running a frame: the set-up resets the train directly.
  EXPECT_FALSE(Piece("room3f/train_3f")->activeSelf());
  EXPECT_NEAR(Piece("room3f/train_3f")->localPosition().z, 10.f, 1e-4f);
}

TEST_F(StoryTest, BooksShelfAndBoxes) {
  Send("SetShikakeBook");
  EXPECT_TRUE(Piece("room1f/hondana_ugoku/set_item_book")->activeSelf());
  // The screen is asked for within the send, at time 0; the shelf below needs its 2.5 s first.
  EXPECT_EQ(When("OnScreenButton 372"), 0.f);
  Send("TurnHondana");
  Wait(2.6f);
  EXPECT_NEAR(When("OnScreenButton 350"), 2.5f, kTol);
  EXPECT_NEAR(Piece("room1f/hondana_ugoku")->localEulerAngles().y, 90.f, 1e-3f);

  Send("DispDonutsBoxButton");
  EXPECT_TRUE(Piece("room1f/donuts_box_button")->activeSelf());
  // The box has two versions of its buttons, one standing alone and one on the lid. Only the first
  // is shown while the lid is closed, and opening the lid hides it.
  EXPECT_FALSE(Piece("room1f/donuts_box_futa/donuts_box_buttonGRP")->activeSelf());
  Send("OpenDonutsBoxFuta");
  EXPECT_FALSE(Piece("room1f/donuts_box_button")->activeSelf());
  EXPECT_NEAR(ColorOf("room1f/donuts_box_futa/donuts_box_buttonGRP").r, 0.9843137f, 1e-5f);
  Send("OpenRocketOkimonoFuta");
  Wait(1.1f);
  // The lid starts at 5.9 in BuildRoom, so it has risen by 0.251.
  EXPECT_NEAR(Y("room2f/rocket_okimono_futa"), 6.151f, 1e-5f);
  EXPECT_GE(When("OnScreenButton 492"), 0.f);
  Send("SetTaiyoBoxButton1kome");
  EXPECT_TRUE(Piece("room3f/taiyoBoxButton6")->activeSelf());
  EXPECT_EQ(Count("ChangeItemTaiyoParts"), 1);
}

TEST_F(StoryTest, CaseKeyBlocksAndTheirDescent) {
  Send("UseSeizaCaseKey");
  Wait(3.3f);
  EXPECT_NEAR(When("OnScreenButton 204"), 3.2f, kTol);
  AC::seizaPos = {1, 2, 4, 5, 3};
  // The argument is the number of a place, sent as text. Place 0 holds block 1 in the list above,
  // which is the futago piece.
  Send("DispSeizaParts", std::string_view("0"));
  EXPECT_TRUE(Piece("room1f/set_item_seizaBlock_futago")->activeSelf());
  // Has to exist before the bad message is sent, as it collects what is logged from here on.
  testsupport::LogCapture log(eng::log::Level::Error);
  // Places run from 0 to 4, so "7" matches none; the error names the argument in quotes.
  Send("DispSeizaParts", std::string_view("7"));
  EXPECT_TRUE(log.Contains("\"7\""));
  Log().clear();
  // The descent is timed from its own message, not from the key scene.
  Now() = 0;
  Send("SageruSeizaParts");
  Wait(3.1f);
  EXPECT_NEAR(When("OnScreenButton 216"), 3.f, kTol);
  EXPECT_NEAR(Y("room1f/set_item_seizaBlock_uo"), 0.6114477f, 1e-5f);
  Send("UnDispSeizaParts", std::string_view("0"));
  EXPECT_FALSE(Piece("room1f/set_item_seizaBlock_futago")->activeSelf());
}

TEST_F(StoryTest, ProjectorShowsAndEnds) {
  Send("ToeiWakuseiShuryo");  // nothing running: nothing changes
  EXPECT_FALSE(Piece("room2f/projector_lens")->activeSelf());
  Send("ToeiWakusei");
  // The flag and the lens change with the message itself; the dome, the planets and the train
  // follow during the next two seconds.
  EXPECT_TRUE(game::RoomController::m_OnToeiPlanet);
  EXPECT_TRUE(Piece("room2f/projector_lens")->activeSelf());
  Wait(2.05f);
  EXPECT_FALSE(Piece("room2f/dome2F")->activeSelf());
  EXPECT_TRUE(Piece("room2f/planet")->activeSelf());
  EXPECT_FALSE(Piece("BakeObj/Room3FObj/train_home")->activeSelf());
  Wait(1.f);
  EXPECT_NEAR(When("OnScreenButton 464"), 3.f, kTol);
  // A hint closing on the planets' close-up asks for their hint positions.
  AC::nowScreenNo = 466;
  // The handler reads the current screen number, which the test sets directly: 466 asks for the
  // hint positions, while 464 below sets the planets turning again.
  Send("HintEndProjectorState");
  EXPECT_EQ(Count("DispHintPlanet"), 1);
  AC::nowScreenNo = 464;
  Send("HintEndProjectorState");
  EXPECT_EQ(Count("TurnPlanet"), 1);
  Send("ToeiWakuseiShuryo");
  EXPECT_TRUE(Piece("room2f/dome2F")->activeSelf());
  // The dome is not only shown again but also back at full brightness, so the next show can fade
  // from the start.
  EXPECT_FLOAT_EQ(ColorOf("room2f/dome2F").r, 1.f);
  EXPECT_FALSE(Piece("room2f/planet")->activeSelf());

  for (const auto& [seen, screen] : {std::pair{false, 410}, std::pair{true, 468}}) {
    // Event 44 decides where the show leads: screen 410 while it is unset, 468 once it is set.
    AC::eventInfo[44] = seen;
    Log().clear();
    Now() = 0;
    Send("ToeiSeiza");
    Wait(3.05f);
    EXPECT_NEAR(When("OnScreenButton " + std::to_string(screen)), 3.f, kTol);
    // Ending the show clears its flag and brings the dome back, which lets the second round start
    // from the same state.
    Send("ToeiSeizaShuryo");
    EXPECT_FALSE(game::RoomController::m_OnToeiSeiza);
    EXPECT_TRUE(Piece("room2f/dome2F")->activeSelf());
  }
  // Ending the show during the fade stops it: the dome stays white and nothing moves on.
  Log().clear();
  Send("ToeiSeiza");
  Wait(1.f);
  Send("ToeiSeizaShuryo");
  Wait(3.f);
  EXPECT_FLOAT_EQ(ColorOf("room2f/dome2F").r, 1.f);
  EXPECT_EQ(Count("OnScreenButton 410"), 0);
}

}  // namespace
}  // namespace roomtest
