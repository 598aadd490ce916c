#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the component types of screen navigation (PanelWall, ScreenController,
/// BackButton, RightButton, ScreenButton, SendMessageButton, ShikakeButton,
/// LockImageObj) and GameplayController to the registry.
void RegisterNavigationTypes(eng::TypeRegistry& registry);

}  // namespace game
