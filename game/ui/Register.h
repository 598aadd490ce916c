#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds every component class of the interface shell (faces, title and menu
/// boards, clear screen, debug tools) to the registry.
void RegisterUiTypes(eng::TypeRegistry& r);

}  // namespace game
