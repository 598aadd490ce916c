// The shared helpers every subsystem reads and saves the game state through.

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/core/GameHelpers.h"

namespace {

using coretest::CoreWorld;
using coretest::LogCapture;
namespace helpers = game::helpers;
using AC = game::ApplicationController;

// Valid numbers run from 0 to 99: 100 is the first one past the end and must set no flag, 99 the
// last that works.
TEST(GameHelpers, SaveEventChecksTheNumberWhereverItComesFrom) {
  CoreWorld w;
  w.Controller();
  // Lets the controller's Start run before any event is saved.
  w.Step();
  auto* asker = w.StandIn("Asker");

  LogCapture log;
  for (int bad : {-1, 100, 12345}) helpers::SaveEvent(*asker, "m_EventNo", bad);
  EXPECT_TRUE(log.Contains("Asker")) << "the log names the object";
  EXPECT_TRUE(log.Contains("m_EventNo = 100")) << "and its setting";
  for (bool flag : AC::eventInfo) EXPECT_FALSE(flag);

  helpers::SaveEvent(*asker, "m_EventNo", 99);
  EXPECT_TRUE(AC::eventInfo[99]);
  // The saved text holds one character per event, so a first '1' at position 99 also shows that no
  // earlier event was set.
  EXPECT_EQ(w.store->GetString("EventInfo").find('1'), 99u) << "saved at once through the controller";
}

// With no controller in the world the flag is set but nothing is written to the store.
TEST(GameHelpers, SaveEventWithoutAControllerSetsTheFlagInMemory) {
  CoreWorld w;
  auto* asker = w.StandIn("Asker");
  helpers::SaveEvent(*asker, "m_EventNo", 7);
  EXPECT_TRUE(AC::eventInfo[7]);
  EXPECT_FALSE(w.store->Has("EventInfo"));
}

// A null object is ignored as well.
TEST(GameHelpers, RectSizeTouchesOnlyInterfaceObjects) {
  CoreWorld w;
  eng::Object* piece = w.world->CreateObject("RoomPiece");
  helpers::SetRectSize(piece, {10, 20});
  EXPECT_FALSE(piece->hasRect()) << "a room piece must not turn into an interface object";
  helpers::SetRectSize(nullptr, {10, 20});

  eng::Object* panel = w.world->CreateObject("Panel");
  // Calling rect() gives the panel its rectangle; without it SetRectSize would leave the panel
  // alone, like the room piece.
  panel->rect();
  helpers::SetRectSize(panel, {10, 20});
  EXPECT_EQ(panel->rect().sizeDelta.x, 10);
  EXPECT_EQ(panel->rect().sizeDelta.y, 20);
}

}  // namespace
