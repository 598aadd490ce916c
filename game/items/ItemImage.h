#pragma once

#include "engine/Component.h"

namespace game {

/// Shows an item's picture in a screen: every time its object becomes active, the
/// Image on the same object takes the inventory's picture of m_ItemNo.
class ItemImage : public eng::Component {
  ENG_COMPONENT(ItemImage, eng::Component)
 public:
  /// Item whose picture is shown.
  int m_ItemNo = 0;

  void OnEnable() override;
  void ListLinks(eng::ContentLinks& out) const override;
};

}  // namespace game
