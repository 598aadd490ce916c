#include "game/items/AutoDispItemImage.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& AutoDispItemImage::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<AutoDispItemImage>("AutoDispItemImage", {}, {ENG_FIELD(AutoDispItemImage, m_ItemNo)});
  return t;
}

void AutoDispItemImage::Start() {
  // A number outside the item table can never be taken, so its picture is hidden too.
  if (!helpers::IsItemIndex(m_ItemNo))
    eng::log::Error("content error: {}: AutoDispItemImage names no item ({})", object().Path(), m_ItemNo);
  if (helpers::ItemState(m_ItemNo) != Const::ItemInfo::NO_ITEM) object().SetActive(false);
}

}  // namespace game
