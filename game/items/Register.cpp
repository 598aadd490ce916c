/*
 * Passes the type description of each inventory component to the registry, one explicit call per
 * type. A description carries the component's name, the messages it accepts and the fields that
 * content can set.
 */
#include "game/items/Register.h"

#include "engine/TypeInfo.h"
#include "game/items/AutoDispItemImage.h"
#include "game/items/DispMemoButton.h"
#include "game/items/GetItemButton.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"
#include "game/items/ItemImage.h"
#include "game/items/ItemScrollView.h"
#include "game/items/SetItemButton.h"
#include "game/items/UseItemButton.h"
#include "game/items/UseKeyButton.h"
#include "game/items/ZoomBookBoard.h"
#include "game/items/ZoomItemBoard.h"
#include "game/items/ZoomMemoBoard.h"

namespace game {

// A StaticType written like ItemImage's builds its description on the first call and returns the
// same object afterwards, so nothing here depends on the order in which source files are
// initialised.
void RegisterItemsTypes(eng::TypeRegistry& r) {
  r.Add(ItemController::StaticType());
  r.Add(ItemCell::StaticType());
  r.Add(ItemScrollView::StaticType());
  r.Add(GetItemButton::StaticType());
  r.Add(UseItemButton::StaticType());
  r.Add(SetItemButton::StaticType());
  r.Add(UseKeyButton::StaticType());
  r.Add(DispMemoButton::StaticType());
  r.Add(ItemImage::StaticType());
  r.Add(AutoDispItemImage::StaticType());
  r.Add(ZoomItemBoard::StaticType());
  r.Add(ZoomMemoBoard::StaticType());
  r.Add(ZoomBookBoard::StaticType());
}

}  // namespace game
