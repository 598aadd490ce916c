/*
 * Registers the component types in one call, the engine's first and then those of each game area.
 * Game's constructor runs it once per process on the global registry, before it loads content; a
 * new area needs its own call here.
 */
#include "engine/EngineTypes.h"
#include "engine/TypeInfo.h"
#include "game/Game.h"
#include "game/ads/Register.h"
#include "game/core/Register.h"
#include "game/hints/Register.h"
#include "game/gimmicks/Register.h"
#include "game/items/Register.h"
#include "game/navigation/Register.h"
#include "game/notes/Register.h"
#include "game/room/Register.h"
#include "game/settings/Register.h"
#include "game/sound/Register.h"
#include "game/ui/Register.h"

namespace game {

void RegisterGameTypes(eng::TypeRegistry& r) {
  eng::RegisterEngineTypes(r);
  RegisterCoreTypes(r);
  RegisterItemsTypes(r);
  RegisterNavigationTypes(r);
  RegisterRoomTypes(r);
  RegisterUiTypes(r);
  RegisterSoundTypes(r);
  RegisterSettingsTypes(r);
  RegisterGimmicksTypes(r);
  RegisterAdsTypes(r);
  RegisterHintsTypes(r);
  RegisterNotesTypes(r);
}

}  // namespace game
