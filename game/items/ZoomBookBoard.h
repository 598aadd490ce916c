#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The book zoom board: a book's pages shown large. Created by the UI controller;
/// destroys itself when closed.
///
/// Messages: OnCloseButton.
class ZoomBookBoard : public eng::Component {
  ENG_COMPONENT(ZoomBookBoard, eng::Component)
 public:
  /// The close button's picture; when not set, the child "CloseButton/Image".
  eng::ObjectRef m_CloseImageObj;
  /// Closing has begun.
  bool m_OnButton = false;

  void OnCreate() override;
  /// "UnDispMenuButtonForZoomBoard" and the page-turn sound.
  void Start() override;
  /// Tap sound and punch, then "DispMenuButtonForZoomBoard" and the board goes.
  void OnCloseButton();
};

}  // namespace game
