/*
 * Drives the room controller through messages and compares the scene that results: which pieces
 * are active, where they stand and how they are turned and coloured. A test fills the static game
 * tables, chiefly eventInfo, then sends SetRoom, which brings the pieces into line with them.
 * SetRoom has to work in both directions, putting a piece back when its event is clear, and
 * repeated calls must not add up. The last test runs the message sequences in a room without
 * pieces, where the messages that carry the play on must still go out.
 */
#include <functional>

#include "engine/MessageBus.h"
#include "tests/game/room/room_fixture.h"

namespace roomtest {
namespace {

using game::RoomController;

constexpr float kEps = 1e-4f;

::testing::AssertionResult Near(const eng::Vec3& a, const eng::Vec3& b) {
  // The distance between the two points counts, not each axis by itself.
  if (glm::length(a - b) < kEps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Near compares angles as plain numbers, so an expected value has to use the form localEulerAngles
// returns: a lid turned back by a quarter is 270, not -90.
eng::Vec3 Euler(eng::Object* o) { return o->localEulerAngles(); }

// Starts each test with a complete room and known orders of blocks and books, which are set before
// BuildRoom. Active is public because the checks in Table are lambdas outside the class.
class SetRoomTest : public RoomFixture {
 public:
  void SetUp() override {
    RoomFixture::SetUp();
    // The two entries that are not 0 have indexes 2 and 3; the tests expect the two visible blocks
    // at m_SeizaPosZ[2] and m_SeizaPosZ[3].
    AC::seizaPos = {0, 0, 5, 4, 0};
    // The index is the place and the value is the book, so book 3, the last entry, stands in place
    // 4.
    AC::shikakeNarabikae5Pass = {4, 2, 0, 1, 3};
    BuildRoom();
  }
  // Reads the piece's own flag, whatever the state of its parents. The path has to name a piece
  // that exists, as the result of Piece is used directly.
  bool Active(const std::string& path) const { return Piece(path)->activeSelf(); }
};

// What each event of the catalogue restores: `check(t, set)` expects the restored state
// with the row's events set alone (set) and with every event clear (!set).
struct Restore {
  // Indexes into eventInfo that are set together, because some states need a combination: 23 turns
  // the panel to 120 degrees, 23 with 39 to 240, and 39 alone leaves it at 0.
  std::vector<int> events;
  const char* what;
  std::function<void(SetRoomTest&, bool)> check;
};

void Shown(SetRoomTest& t, bool on, const char* path) { EXPECT_EQ(t.Active(path), on) << path; }

// Each row's check runs twice, with its events set and then clear, so an expectation that ignores
// the flag has to hold in both states.
const std::vector<Restore>& Table() {
  static const std::vector<Restore> rows{
      {{1}, "blue lamp", [](SetRoomTest& t, bool s) { Shown(t, s, "room1f/uchuhikoshi_blue_eye"); }},
      {{2}, "yellow lamp", [](SetRoomTest& t, bool s) { Shown(t, s, "room1f/uchuhikoshi_yellow_eye"); }},
      {{3}, "red lamp", [](SetRoomTest& t, bool s) { Shown(t, s, "room1f/uchuhikoshi_red_eye"); }},
      {{21}, "case solved: doors open, blocks lowered",
       [](SetRoomTest& t, bool s) {
         // Only x changes: the leaves part from 0.3 and -0.3 to 0.756 and -0.756, while y and z
         // stay at 1 and 2.
         EXPECT_TRUE(Near(t.Piece("elevator/elevator_door_L")->localPosition(), {s ? 0.756f : 0.3f, 1, 2}));
         EXPECT_TRUE(Near(t.Piece("elevator/elevator_door_R")->localPosition(), {s ? -0.756f : -0.3f, 1, 2}));
         const float y = s ? RoomController::m_SeizaSagetaPosY : RoomController::m_SeizaPosY;
         EXPECT_TRUE(Near(t.Piece("room1f/set_item_seizaBlock_yagi")->localPosition(),
                          {RoomController::kSeizaPosX, y, RoomController::m_SeizaPosZ[2]}));
       }},
      {{23}, "panel turned once",
       [](SetRoomTest& t, bool s) { EXPECT_TRUE(Near(Euler(t.Piece("elevator/elevator_panel")), {0, s ? 120.f : 0.f, 0})); }},
      {{23, 39}, "panel turned twice",
       [](SetRoomTest& t, bool s) { EXPECT_TRUE(Near(Euler(t.Piece("elevator/elevator_panel")), {0, s ? 240.f : 0.f, 0})); }},
      {{39}, "the second turn alone leaves the panel unrotated",
       [](SetRoomTest& t, bool) { EXPECT_TRUE(Near(Euler(t.Piece("elevator/elevator_panel")), {0, 0, 0})); }},
      {{30}, "book set", [](SetRoomTest& t, bool s) { Shown(t, s, "room1f/hondana_ugoku/set_item_book"); }},
      {{32}, "shelf turned",
       [](SetRoomTest& t, bool s) { EXPECT_TRUE(Near(Euler(t.Piece("room1f/hondana_ugoku")), {0, s ? 90.f : 0.f, 0})); }},
      {{34}, "bolt removed", [](SetRoomTest& t, bool s) { Shown(t, !s, "room1f/wakusei_plate_bolt"); }},
      {{37}, "rocket ornament open",
       [](SetRoomTest& t, bool s) {
         EXPECT_TRUE(Near(t.Piece("room2f/rocket_okimono_futa")->localPosition(), {4, s ? 6.151f : 5.9f, 1}));
         // Solved state of each button, in button order. It is read back from the red of the
         // button's colour as state / 10: button 1 in state 3 has red 0.3, and a clear event gives
         // 0.
         const int solved[6] = {3, 1, 2, 5, 4, 6};
         for (int j = 0; j < 6; ++j)
           EXPECT_FLOAT_EQ(t.ColorOf("room2f/rocket_okimono_button" + std::to_string(j + 1)).r,
                           s ? static_cast<float>(solved[j]) / 10.f : 0.f);
       }},
      {{41}, "desk drawer lock solved",
       [](SetRoomTest& t, bool s) {
         // Read through the red channel as for the rocket ornament: 0.2, 0.3 and 0.1 when solved.
         const int solved[3] = {2, 3, 1};
         for (int j = 0; j < 3; ++j)
           EXPECT_FLOAT_EQ(t.ColorOf("room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button" + std::to_string(j + 1)).r,
                           s ? static_cast<float>(solved[j]) / 10.f : 0.f);
       }},
      {{43}, "USB in",
       [](SetRoomTest& t, bool s) {
         EXPECT_EQ(t.Active("room2f/anime_item_usb"), s);
         // With the event clear the piece is hidden, and its position is left open.
         if (s) {
           EXPECT_TRUE(Near(t.Piece("room2f/anime_item_usb")->localPosition(), {2, 6, -0.0049f}));
         }
       }},
      {{45}, "3F door open",
       [](SetRoomTest& t, bool s) {
         // Both leaves slide towards lower z, by 0.722 and 0.897, unlike the elevator doors, which
         // part.
         EXPECT_TRUE(Near(t.Piece("room3f/door3FL")->localPosition(), {1, 2, s ? -0.222f : 0.5f}));
         EXPECT_TRUE(Near(t.Piece("room3f/door3FR")->localPosition(), {1, 2, s ? -2.397f : -1.5f}));
       }},
      {{47}, "donut box open",
       [](SetRoomTest& t, bool s) {
         EXPECT_TRUE(Near(Euler(t.Piece("room1f/donuts_box_futa")), {s ? 270.f : 0.f, 0, 0}));
         EXPECT_NEAR(t.ColorOf("room1f/donuts_box_futa/donuts_box_buttonGRP").g, s ? 0.35686275f : 1.f, kEps);
         // The button on the lid is the visible one in both states; the event changes only its
         // colour and the angle of the lid.
         Shown(t, false, "room1f/donuts_box_button");
         Shown(t, true, "room1f/donuts_box_futa/donuts_box_buttonGRP");
       }},
      {{49}, "moon ornament open",
       [](SetRoomTest& t, bool s) { EXPECT_TRUE(Near(Euler(t.Piece("room3f/moon_kazari_futa")), {s ? 270.f : 0.f, 0, 0})); }},
      {{53}, "second triangle button", [](SetRoomTest& t, bool s) { Shown(t, s, "room3f/taiyoBoxButton2"); }},
      {{70}, "first triangle button", [](SetRoomTest& t, bool s) { Shown(t, s, "room3f/taiyoBoxButton6"); }},
      {{67}, "carriage slide plate",
       [](SetRoomTest& t, bool s) {
         // Only y is compared; x and z are left open.
         EXPECT_NEAR(t.Piece("room3f/train_kyakusha_tobiraR/train_kyakusha_tobiraR_slide")->localPosition().y,
                     s ? -0.35f : 0.f, kEps);
       }},
  };
  return rows;
}

TEST_F(SetRoomTest, EachEventAloneRestoresItsPieces) {
  for (const Restore& row : Table()) {
    SCOPED_TRACE(row.what);
    // Clears the whole table, so that no event of an earlier row takes part in this one.
    AC::eventInfo = {};
    for (int e : row.events) AC::eventInfo[static_cast<std::size_t>(e)] = true;
    Send("SetRoom");
    row.check(*this, true);
    AC::eventInfo = {};
    // The same room is set again with its events gone: a SetRoom that only applied set events
    // would leave the piece in its changed state and fail here.
    Send("SetRoom");
    row.check(*this, false);
  }
}

TEST_F(SetRoomTest, NewGameShowsTheTwoStartBlocksAndEveryPickupNotFound) {
  eng::Object* book = world_->CreateObject("book pickup");
  eng::Object* key = world_->CreateObject("key pickup");
  // The index is the item number, so entry 0 is an empty reference, the book is item 1 and the key
  // is item 2.
  rc_->m_GetItemObj = {eng::ObjectRef(), book->ref(), key->ref()};
  AC::itemInfo[2] = 1;  // item 2 already in the bar
  Send("SetRoom");
  EXPECT_TRUE(book->activeSelf());
  EXPECT_FALSE(key->activeSelf());
  // The height is given as a number instead of m_SeizaPosY, so a changed constant shows up here.
  EXPECT_TRUE(Near(Piece("room1f/set_item_seizaBlock_yagi")->localPosition(),
                   {RoomController::kSeizaPosX, 0.7201915f, RoomController::m_SeizaPosZ[2]}));
  EXPECT_TRUE(Near(Piece("room1f/set_item_seizaBlock_sasori")->localPosition(),
                   {RoomController::kSeizaPosX, 0.7201915f, RoomController::m_SeizaPosZ[3]}));
  for (const char* b : {"futago", "shishi", "uo"})
    EXPECT_FALSE(Active(std::string("room1f/set_item_seizaBlock_") + b)) << b;
  EXPECT_TRUE(Active("room1f/set_item_seizaBlock_yagi"));
  // Idle planetarium, hidden keys and train.
  EXPECT_TRUE(Active("room2f/dome2F"));
  EXPECT_FALSE(Active("room2f/projector_lens"));
  EXPECT_FALSE(Active("room2f/planet"));
  EXPECT_FALSE(Active("room3f/train_3f"));
  EXPECT_FALSE(Active("room1f/escape_earth"));
  EXPECT_FALSE(Active("elevator/anime_item_starKey"));
  // The books stand in the order of the rearrangement table: book 4 in place 0, ...
  EXPECT_TRUE(Near(Piece(BookPath(4))->localPosition(), {0, 1, 0}));
  EXPECT_TRUE(Near(Piece(BookPath(2))->localPosition(), {0, 1, 1}));
  EXPECT_TRUE(Near(Piece(BookPath(3))->localPosition(), {0, 1, 4}));
}

TEST_F(SetRoomTest, SetItemObjectsFollowTheirEventsAndEventZeroIsNeverTouched) {
  eng::Object* jewel = world_->CreateObject("jewel on stand");
  eng::Object* fixed = world_->CreateObject("always");
  rc_->setItemInfo = {{62, jewel->ref()}, {0, fixed->ref()}};
  Send("SetRoom");
  EXPECT_FALSE(jewel->activeSelf());
  EXPECT_TRUE(fixed->activeSelf());
  // Shows the object at once, by its event number. The event is set afterwards because SetRoom
  // would hide the object again while eventInfo[62] is clear, as the first call did.
  Send("DispSetItemObj", 62);
  EXPECT_TRUE(jewel->activeSelf());
  AC::eventInfo[62] = true;
  Send("SetRoom");
  EXPECT_TRUE(jewel->activeSelf());
}

TEST_F(SetRoomTest, TwiceLeavesExactlyFourMoonOrnamentsOnTheDoors) {
  AC::riddleMoon = {6, 0, 3, 1};
  Send("SetRoom");
  Frames(1);
  Send("SetRoom");
  Frames(1);
  const auto moons = world_->bus().FindAllByTag("Moon");
  // The second SetRoom has to replace the first set of ornaments; adding to it would give eight.
  ASSERT_EQ(moons.size(), 4u);
  EXPECT_EQ(Piece("elevator/elevator_door_ugokanaiL")->FindChild("moon6") != nullptr, true);
  EXPECT_EQ(Piece("elevator/elevator_door_L")->FindChild("moon0") != nullptr, true);
  EXPECT_EQ(Piece("elevator/elevator_door_R")->FindChild("moon3") != nullptr, true);
  EXPECT_EQ(Piece("elevator/elevator_door_ugokanaiR")->FindChild("moon1") != nullptr, true);
}

TEST_F(SetRoomTest, OnlyThePosterOfTheGamesRiddleIsUp) {
  AC::riddleSuji3 = "573";
  Send("SetRoom");
  for (const char* n : {"357", "375", "537", "735"}) EXPECT_FALSE(Active(std::string("room1f/poster_hint") + n)) << n;
  EXPECT_TRUE(Active("room1f/poster_hint573"));
}

TEST_F(SetRoomTest, PutsTheFixturesBackByTagAndTheGimmickTablesToTheirStart) {
  for (const char* tag : {"Hikidashi1", "Hiraki5"}) rec_->StandIn(tag);
  // Starts away from 0 so that the reset can be seen, in the table and in the button's red, which
  // is 0 for state 0.
  AC::shikakeIroAwase6Pass = {1, 1, 1, 1, 1, 1};
  Send("SetRoom");
  EXPECT_TRUE(rec_->Has("Hikidashi1:SetInitProc"));
  EXPECT_TRUE(rec_->Has("Hiraki5:SetInitProc"));
  EXPECT_EQ(AC::shikakeIroAwase6Pass[0], 0);
  EXPECT_FLOAT_EQ(ColorOf("room2f/rocket_okimono_button1").r, 0.f);
}

TEST_F(RoomFixture, MissingPiecesAreLoggedWithTheirPathAndEveryStepStillRuns) {
  // Has to exist before BuildRoom, since the missing paths are expected in the log before any
  // message is sent.
  testsupport::LogCapture log;
  BuildRoom(/*withPieces=*/false);
  EXPECT_TRUE(log.Contains("/RoomController/elevator/elevator_panel/elevator_button_uchu_last"));
  EXPECT_TRUE(log.Contains("/RoomController/BakeObj/Room3FObj/train_home"));
  for (const char* m : {"SetRoom", "PushElevator2FButton", "MoveElevator1FTo3F", "TurnElevatorPanelTo3F",
                        "UseSeizaCaseKey", "SageruSeizaParts", "ToeiWakusei", "HintEndProjectorState",
                        "TurnHondana", "UseUSB", "NoruTrain", "HasshaTrain"})
    Send(eng::MessageId(std::string_view(m)));
  // Gives the sequences started above time to reach the messages checked below.
  Wait(13);
  // The story goes on without the pictures.
  EXPECT_GE(When("OnScreenButton 270"), 0.f);
  // These checks rely on When giving a negative value for a message that was never seen.
  EXPECT_GE(When("OnScreenButton 204"), 0.f);
  EXPECT_GE(When("OnScreenButton 639"), 0.f);
  EXPECT_GE(When("DispGameClear"), 0.f);
}

}  // namespace
}  // namespace roomtest
