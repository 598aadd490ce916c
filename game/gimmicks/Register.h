#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds every lock kind (and the colour lists and sample components) to `r`.
void RegisterGimmicksTypes(eng::TypeRegistry& r);

}  // namespace game
