#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the component types of hints, answers and the watch-ad gates to the registry.
void RegisterHintsTypes(eng::TypeRegistry& registry);

}  // namespace game
