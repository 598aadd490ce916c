#pragma once

#include "engine/Component.h"

namespace game {

/// The static credits board; its close button punches the child
/// "CloseButton/CloseImage" and then destroys the board.
class SpecialThanksBoard : public eng::Component {
  ENG_COMPONENT(SpecialThanksBoard, eng::Component)
 public:
  bool m_OnButton = false;

  void OnCloseButton();
};

}  // namespace game
