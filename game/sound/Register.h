#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the sound controllers (effects and mixer, music) to the registry.
void RegisterSoundTypes(eng::TypeRegistry& r);

}  // namespace game
