#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the screenshot notes (store, note board, camera button, gate) to the registry.
void RegisterNotesTypes(eng::TypeRegistry& r);

}  // namespace game
