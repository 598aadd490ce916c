#pragma once

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace game {

/// The memo zoom board: a memo shown large; reading it may record an event.
/// Created by the UI controller; destroys itself when closed.
///
/// Messages: OnCloseButton.
class ZoomMemoBoard : public Board {
  ENG_COMPONENT(ZoomMemoBoard, Board)
 public:
  /// Record event m_EventNo when the memo is shown.
  bool m_OnEvent = false;
  int m_EventNo = 0;
  /// The close button's picture, found at the child path "CloseButton/Image".
  eng::ObjectRef m_CloseImageObj;

  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  /// "UnDispMenuButtonForZoomBoard", the memo sound, then the event if configured.
  void Start() override;
  /// Tap sound and punch, then "DispMenuButtonForZoomBoard" and the board goes.
  void OnCloseButton();

 protected:
  void Closed() override;
};

}  // namespace game
