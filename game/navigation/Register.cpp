#include "game/navigation/Register.h"

#include "engine/TypeInfo.h"
#include "game/navigation/BackButton.h"
#include "game/navigation/LockImageObj.h"
#include "game/navigation/PanelWall.h"
#include "game/navigation/RightButton.h"
#include "game/navigation/ScreenButton.h"
#include "game/navigation/ScreenController.h"
#include "game/navigation/SendMessageButton.h"
#include "game/navigation/ShikakeButton.h"

namespace game {

void RegisterNavigationTypes(eng::TypeRegistry& r) {
  r.Add(PanelWall::StaticType());
  r.Add(ScreenController::StaticType());
  r.Add(BackButton::StaticType());
  r.Add(RightButton::StaticType());
  r.Add(ScreenButton::StaticType());
  r.Add(SendMessageButton::StaticType());
  r.Add(ShikakeButton::StaticType());
  r.Add(LockImageObj::StaticType());
  // Lives with the sound code but belongs to the play flow started here; adding a
  // type twice is harmless if the sound subsystem lists it too.
}

}  // namespace game
