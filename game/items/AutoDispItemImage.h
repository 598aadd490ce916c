#pragma once

#include "engine/Component.h"

namespace game {

/// Put on the pickup picture of a screen: when it first runs, its object is hidden
/// once item m_ItemNo has been taken (its state is no longer NO_ITEM), so a screen
/// built after the pickup never shows the item again.
class AutoDispItemImage : public eng::Component {
  ENG_COMPONENT(AutoDispItemImage, eng::Component)
 public:
  /// Item whose pickup picture this is.
  int m_ItemNo = 0;

  void Start() override;
};

}  // namespace game
