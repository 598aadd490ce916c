#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the component types of the game core (ApplicationController, AspectCamera,
/// SetCanvasScale, SetThemeColor, DontDestroyObject, NowLoading, NowLoadingTitle)
/// to the registry.
void RegisterCoreTypes(eng::TypeRegistry& registry);

/// Puts every process-wide field of the game core back to its start value, as in a
/// freshly launched process: ApplicationController's state, the shared background
/// camera of AspectCamera and the localisation's language code ("en"). Does not
/// reseed the random source (SeedRandom).
void ResetProcessState();

}  // namespace game
