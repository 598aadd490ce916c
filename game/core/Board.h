#pragma once


#include "engine/Component.h"

namespace eng {
class Object;
}

namespace game {

/// Base of every board: a panel the UI controller creates under the interface canvas
/// that runs itself and destroys itself when closed. A board takes one closing or
/// navigating tap; m_OnButton turns busy on the first and stays so until the board
/// is gone. Derived boards bind their own On...Button messages and call the steps here.
class Board : public eng::Component {
  ENG_COMPONENT(Board, eng::Component)
 public:
  /// Busy from the first closing or navigating tap on; later taps are ignored.
  bool m_OnButton = false;

 protected:
  /// Takes the board's one tap: false while busy; otherwise plays `sound` (a message
  /// of "AudioMixerController"), turns busy and returns true.
  bool TakeTap(const eng::MessageId& sound = "PlaySystemButtonTapSound");
  /// The shared close step: TakeTap with the system tap sound, a 0.5 scale punch of
  /// `closeImage` over 0.2 s (a null picture just waits), then Closed(). Ignored while busy.
  void CloseStep(eng::Object* closeImage);
  /// Runs when the close punch completes; by default destroys the board.
  virtual void Closed();
};

}  // namespace game
