#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the component types of ads, consent and promotion to the registry.
void RegisterAdsTypes(eng::TypeRegistry& registry);

/// Puts the process-wide flags of the ad layer back to their start values.
void ResetAdsState();

}  // namespace game
