#pragma once

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace game {

/// The hint ad gate: a confirmation board between the hint button and a rewarded
/// video. Confirm: in a development build or debug mode opens the hint board at once;
/// otherwise, once the ad network has initialised, plays a video of type HINT; before
/// that the gate stays open and usable. Either way the gate goes. Close: the gate goes,
/// nothing opens. The buttons send OnCheckButton / OnCloseButton to this board.
class WatchAdsBoard : public Board {
  ENG_COMPONENT(WatchAdsBoard, Board)
 public:
  /// Picture of the confirm button (punched on tap).
  eng::ObjectRef m_CheckButtonObj;
  /// Picture of the close button.
  eng::ObjectRef m_CloseButtonObj;

  void OnCheckButton();
  void OnCloseButton();

 protected:
  /// What the confirm does once its punch completes.
  virtual void Confirmed();
};

/// The answer ad gate: the same, for the answer board and a video of type ANSWER,
/// which is asked for whether or not the network has initialised (the loading board
/// then waits for it). The hint board behind stays open.
class WatchAdsAnswerBoard : public WatchAdsBoard {
  ENG_COMPONENT(WatchAdsAnswerBoard, WatchAdsBoard)

 protected:
  void Confirmed() override;
};

}  // namespace game
