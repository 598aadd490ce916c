#pragma once

namespace eng {
class TypeRegistry;
}

namespace game {

/// Adds the component types of the inventory (ItemController, ItemCell,
/// ItemScrollView), the item tap areas (GetItemButton, UseItemButton, SetItemButton,
/// UseKeyButton, DispMemoButton), the item pictures (ItemImage, AutoDispItemImage)
/// and the zoom boards (ZoomItemBoard, ZoomMemoBoard, ZoomBookBoard) to the registry.
void RegisterItemsTypes(eng::TypeRegistry& registry);

}  // namespace game
