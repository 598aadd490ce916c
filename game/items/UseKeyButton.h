#pragma once

#include "engine/Component.h"

namespace game {

/// A lock tap area: with key m_ItemKeyNo selected it unlocks (unlock sound, event
/// m_UnlockEventNo, the key used up, cinema mode, screen m_UnlockScreenNo at once);
/// otherwise it plays the lock sound.
class UseKeyButton : public eng::Component {
  ENG_COMPONENT(UseKeyButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  /// Key item that must be selected.
  int m_ItemKeyNo = 0;
  /// Event recorded on unlocking.
  int m_UnlockEventNo = 0;
  /// Screen shown after unlocking.
  int m_UnlockScreenNo = 0;
  /// Play the unlock sound ("PlayUnlockKeySound").
  bool m_OnSound = true;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnUseKeyButton(); }

  /// The tap.
  void OnUseKeyButton();
};

}  // namespace game
