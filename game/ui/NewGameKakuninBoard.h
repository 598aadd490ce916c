#pragma once

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace game {

/// The confirmation before a new game replaces a saved one. Confirm erases the
/// saved game (language, sound setting and volumes survive), the screenshot notes,
/// and starts play; cancel only closes. One tap per board: the first of either.
class NewGameKakuninBoard : public Board {
  ENG_COMPONENT(NewGameKakuninBoard, Board)
 public:
  /// Picture of the confirm button, punched before confirming.
  eng::ObjectRef m_CheckButtonObj;
  /// Picture of the cancel button, punched before closing.
  eng::ObjectRef m_CloseButtonObj;

  void OnCheckButton();
  void OnCloseButton();
};

}  // namespace game
