/*
 * Copies a picture out of the running scene's inventory into the neighbouring Image on each
 * activation, so the inventory's picture list stays the one place where item pictures are set.
 */
#include "game/items/ItemImage.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/LinkKinds.h"
#include "game/items/ItemController.h"

namespace game {

const eng::TypeInfo& ItemImage::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ItemImage>("ItemImage", {}, {ENG_FIELD(ItemImage, m_ItemNo)});
  return t;
}

void ItemImage::OnEnable() {
  auto* image = object().GetComponent<eng::Image>();
  if (!image) {
    eng::log::Error("content error: {}: ItemImage needs an Image on its object", object().Path());
    return;
  }
  // Without a controller in the scene the Image keeps the picture it already has. With one, a
  // number outside the list gives an empty picture, and that is assigned too.
  if (const ItemController* controller = ItemController::Find(world()))
    image->m_Sprite = controller->GetItemImage(m_ItemNo);
}

void ItemImage::ListLinks(eng::ContentLinks& out) const { out.Names("m_ItemNo", link::kItemShown, m_ItemNo); }

}  // namespace game
