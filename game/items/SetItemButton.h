#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// A set tap area: places the selected item m_ItemNo into a fixture (event
/// m_EventNo records it; the room shows the item there) and optionally moves on.
/// Refused, silently, when m_EventNo is 0, the event is set already or the item is
/// not selected.
class SetItemButton : public eng::Component {
  ENG_COMPONENT(SetItemButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  /// Item that must be selected.
  int m_ItemNo = 0;
  /// Event that records the placement; 0 disables the area.
  int m_EventNo = 0;
  /// Move to screen m_MoveScreenNo afterwards.
  bool m_OnMoveScreen = false;
  int m_MoveScreenNo = 0;
  /// Seconds before the move; 0 or less moves at once.
  float m_DelayTime = 0;
  /// With m_OnMoveScreen: enter cinema mode ("StartCinema") before the move.
  bool m_OnCinema = false;
  /// Change the item into m_ChangeItemNo ("ChangeItem") instead of using it up.
  bool m_ChangeItem = false;
  int m_ChangeItemNo = 0;
  /// Sound message (to "AudioMixerController") on success.
  bool m_OnPlaySound = false;
  std::string m_PlaySoundName;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnSetItemButton(); }

  /// The tap.
  void OnSetItemButton();
};

}  // namespace game
