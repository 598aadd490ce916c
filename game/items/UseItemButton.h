#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// A use tap area: with item m_ItemNo selected it uses the item (up, by default)
/// and fires the configured consequences; otherwise it plays the lock sound.
/// It does not look at onMoveLock.
class UseItemButton : public eng::Component {
  ENG_COMPONENT(UseItemButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  /// Item that must be selected.
  int m_ItemNo = 0;
  /// The item is used up ("DeleteItem"); off leaves it selected, so the area fires again.
  bool m_OnDeleteItem = true;
  /// Record event m_EventNo.
  bool m_OnEvent = false;
  int m_EventNo = 0;
  /// Send m_SendMessage (no argument) to the object tagged m_SendMessageTag.
  bool m_OnSendMessage = false;
  std::string m_SendMessageTag;
  std::string m_SendMessage;
  /// Show screen m_MoveScreenNo after m_MoveScreenDelayTime seconds (0 = next frame).
  bool m_OnMoveScreen = false;
  int m_MoveScreenNo = 0;
  float m_MoveScreenDelayTime = 0;
  /// Sound message (to "AudioMixerController") when the wrong item, or none, is selected.
  bool m_OnLockSound = false;
  std::string m_SoundName = "PlayLockKeySound";
  /// Sound message on a successful use.
  bool m_OnUseItemSound = false;
  std::string m_UseItemSoundName;
  /// Once event m_EventNo is set the area stops catching taps (its image lets them
  /// through), so a filled place lays over a piece that takes taps afterwards.
  bool m_OnPassTapsAfterEvent = false;

  void OnCreate() override;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnUseItemButton(); }

  /// The tap.
  void OnUseItemButton();

 private:
  void PassTapsOnceDone();
};

}  // namespace game
