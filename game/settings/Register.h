#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the settings boards and buttons (sound, language, how to play) to the registry.
void RegisterSettingsTypes(eng::TypeRegistry& r);

}  // namespace game
