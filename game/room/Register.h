#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Registers the room's components and the scripted screens.
void RegisterRoomTypes(eng::TypeRegistry& r);

}  // namespace game
