#pragma once

namespace eng {
class TypeRegistry;
/// Adds the engine's own component types (Canvas, Image, Text, Camera, ...) to a registry.
void RegisterEngineTypes(TypeRegistry& registry);
}  // namespace eng
