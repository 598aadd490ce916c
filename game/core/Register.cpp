/*
 * Adds the core components' type descriptions to the caller's registry, one call per type. Nothing
 * is kept here between calls, and a component type new to the core needs its own line to be
 * registered with the others.
 */
#include "game/core/Register.h"

#include "engine/TypeInfo.h"
#include "game/core/ApplicationController.h"
#include "game/core/AspectCamera.h"
#include "game/core/DontDestroyObject.h"
#include "game/core/Localize.h"
#include "game/core/NowLoading.h"
#include "game/core/NowLoadingTitle.h"
#include "game/core/SetCanvasScale.h"
#include "game/core/SetThemeColor.h"

namespace game {

void RegisterCoreTypes(eng::TypeRegistry& r) {
  r.Add(ApplicationController::StaticType());
  r.Add(AspectCamera::StaticType());
  r.Add(SetCanvasScale::StaticType());
  r.Add(SetThemeColor::StaticType());
  r.Add(DontDestroyObject::StaticType());
  r.Add(NowLoading::StaticType());
  r.Add(NowLoadingTitle::StaticType());
  r.Add(Localize::StaticType());
}

}  // namespace game
