/*
 * Hands the static type description of each sound controller to the type registry.
 */
#include "game/sound/Register.h"

#include "engine/TypeInfo.h"
#include "game/sound/AudioMixerController.h"
#include "game/sound/GameplayController.h"

namespace game {

void RegisterSoundTypes(eng::TypeRegistry& r) {
  r.Add(AudioMixerController::StaticType());
  r.Add(GameplayController::StaticType());
}

}  // namespace game
