#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The title's main buttons. Each time it is shown: with no game ever started
/// (saveGameOn DATA_NASHI) only the new-game button, otherwise the continue button
/// and the switch between the two.
class TitleButtonObj : public eng::Component {
  ENG_COMPONENT(TitleButtonObj, eng::Component)
 public:
  /// New game.
  eng::ObjectRef m_StartButtonObj;
  /// Continue.
  eng::ObjectRef m_LoadButtonObj;
  /// The switch between the two.
  eng::ObjectRef m_MoveButtonObj;

  void OnEnable() override;
  /// The switch: tap sound, then the shown one of new game / continue swaps.
  /// No busy guard: each tap swaps.
  void OnMoveButton();
};

}  // namespace game
