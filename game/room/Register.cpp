/*
 * Enters the room's component types, and the scripted screens that go with them, in the engine's
 * type registry through one function. An entry is the description returned by the class's own
 * StaticType, so a new room component needs its include and an Add line here. The registry belongs
 * to the caller, and no reference to it is kept.
 */
#include "game/room/Register.h"

#include "engine/TypeInfo.h"
#include "game/navigation/screens/NeighbourScreens.h"
#include "game/navigation/screens/ProjectorScreens.h"
#include "game/navigation/screens/SeizaCaseScreens.h"
#include "game/room/DebugLockStandIn.h"
#include "game/room/Fixtures.h"
#include "game/room/RoomController.h"
#include "game/room/RoomOrnaments.h"
#include "game/room/SeizaHint.h"
#include "game/room/ShikakeIroAwaseColor.h"
#include "game/room/planet.h"

namespace game {

void RegisterRoomTypes(eng::TypeRegistry& r) {
  r.Add(RoomController::StaticType());
  // RoomController::SetObject looks up both colour lock types on the room object, each by its own
  // class, and logs an error for one that is absent.
  r.Add(ShikakeIroAwaseColor::StaticType());
  r.Add(ShikakeIroAwaseColor3::StaticType());
  r.Add(HikidashiController::StaticType());
  r.Add(HirakiController::StaticType());
  r.Add(ShojiController::StaticType());
  r.Add(KaitenController::StaticType());
  r.Add(LastDoor::StaticType());
  r.Add(SeizaHint::StaticType());
  r.Add(planet::StaticType());
  r.Add(starKazari::StaticType());
  r.Add(EscapeEarth::StaticType());
  r.Add(TamaPuzzleButton::StaticType());
  r.Add(ToriNekoButton::StaticType());
  r.Add(FX_AutoDespawn::StaticType());
  r.Add(FX_TimeDespawn::StaticType());
  r.Add(DebugLockStandIn::StaticType());
  // The scripted screens live with navigation but only make sense with this room.
  r.Add(SeizaCaseScreen::StaticType());
  r.Add(Screen210::StaticType());
  r.Add(Screen211::StaticType());
  r.Add(Screen212::StaticType());
  r.Add(NeighbourScreenController::StaticType());
  r.Add(Screen252::StaticType());
  r.Add(Screen253::StaticType());
  r.Add(Screen254::StaticType());
  r.Add(Screen457::StaticType());
  r.Add(Screen458::StaticType());
  r.Add(Screen461::StaticType());
  r.Add(Screen462::StaticType());
  r.Add(Screen560::StaticType());
}

}  // namespace game
