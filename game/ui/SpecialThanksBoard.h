#pragma once

#include "game/core/Board.h"

namespace game {

/// The static credits board; its close button punches the child
/// "CloseButton/CloseImage" and then destroys the board.
class SpecialThanksBoard : public Board {
  ENG_COMPONENT(SpecialThanksBoard, Board)
 public:
  void OnCloseButton();
};

}  // namespace game
