/*
 * Compares the selected item with the key, then either refuses with a sound or runs the whole
 * unlocking within the tap, without delay and without state of its own. The event is not tested
 * here: once the key is used up it is no longer selected, and further taps get the lock sound.
 */
#include "game/items/UseKeyButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

using B = UseKeyButton;

const eng::TypeInfo& UseKeyButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<UseKeyButton>(
      "UseKeyButton", {ENG_MSG(B, OnUseKeyButton)},
      {ENG_FIELD(B, m_ItemKeyNo), ENG_FIELD(B, m_UnlockEventNo), ENG_FIELD(B, m_UnlockScreenNo),
       ENG_FIELD(B, m_OnSound)});
  return t;
}

void UseKeyButton::OnUseKeyButton() {
  if (!helpers::IsItemSelected(*this, "m_ItemKeyNo", m_ItemKeyNo)) {
    SendTag("AudioMixerController", "PlayLockKeySound");
    return;
  }
  if (m_OnSound) SendTag("AudioMixerController", "PlayUnlockKeySound");
  // Recorded before the screen is requested, so that the screen shown next can already find the
  // event set.
  helpers::SaveEvent(*this, "m_UnlockEventNo", m_UnlockEventNo);
  SendTag("ItemController", "DeleteItem", eng::Arg(m_ItemKeyNo));
  // Goes ahead of the screen request, the same order as in SetItemButton.
  SendTag("UIController", "StartCinema");
  SendTag("PanelWall", "OnScreenButton", eng::Arg(m_UnlockScreenNo));
}

void UseKeyButton::ListLinks(eng::ContentLinks& out) const {
  out.Names("m_UnlockScreenNo", "screen", m_UnlockScreenNo);
  out.Names("m_ItemKeyNo", link::kItemNeeded, m_ItemKeyNo);
  out.Names("m_UnlockEventNo", link::kEventSet, m_UnlockEventNo);
}

}  // namespace game
