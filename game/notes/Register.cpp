/*
 * Adds the type description of ScreenShotController to the registry it is given.
 */
#include "game/notes/Register.h"

#include "engine/TypeInfo.h"
#include "game/notes/ScreenShotController.h"

namespace game {

void RegisterNotesTypes(eng::TypeRegistry& r) { r.Add(ScreenShotController::StaticType()); }

}  // namespace game
