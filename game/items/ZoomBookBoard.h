#pragma once

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace game {

/// The book zoom board: a book's pages shown large. Created by the UI controller;
/// destroys itself when closed.
///
/// Messages: OnCloseButton.
class ZoomBookBoard : public Board {
  ENG_COMPONENT(ZoomBookBoard, Board)
 public:
  /// The close button's picture; when not set, the child "CloseButton/Image".
  eng::ObjectRef m_CloseImageObj;

  void OnCreate() override;
  /// "UnDispMenuButtonForZoomBoard" and the page-turn sound.
  void Start() override;
  /// Tap sound and punch, then "DispMenuButtonForZoomBoard" and the board goes.
  void OnCloseButton();

 protected:
  void Closed() override;
};

}  // namespace game
