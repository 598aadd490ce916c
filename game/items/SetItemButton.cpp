/*
 * Turns a tap with the right item selected into a placement that happens once. The item tables
 * change first, through ItemController; then the event is saved, and the sound, the room and the
 * optional screen move follow as tag messages. The saved event is also the guard that later taps
 * run into.
 */
#include "game/items/SetItemButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/items/ChangeItemInfo.h"

namespace game {

using B = SetItemButton;

const eng::TypeInfo& SetItemButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SetItemButton>(
      "SetItemButton", {ENG_MSG(B, OnSetItemButton)},
      {ENG_FIELD(B, m_ItemNo), ENG_FIELD(B, m_EventNo), ENG_FIELD(B, m_OnMoveScreen), ENG_FIELD(B, m_MoveScreenNo),
       ENG_FIELD(B, m_DelayTime), ENG_FIELD(B, m_OnCinema), ENG_FIELD(B, m_ChangeItem), ENG_FIELD(B, m_ChangeItemNo),
       ENG_FIELD(B, m_OnPlaySound), ENG_FIELD(B, m_PlaySoundName)});
  return t;
}

void SetItemButton::OnSetItemButton() {
  // Zero is tested first, so the helpers are not asked about it. SaveEvent below sets the very
  // event tested here, which is what ends the area's work after one success.
  if (m_EventNo == 0 || helpers::IsEventSet(*this, "m_EventNo", m_EventNo) || !helpers::IsItemSelected(*this, "m_ItemNo", m_ItemNo)) return;

  // With m_ItemNo 5 and m_ChangeItemNo 9, a change leaves 9 selected in the slot that held 5,
  // while a delete empties that slot.
  if (m_ChangeItem) {
    const ChangeItemInfo info(m_ItemNo, m_ChangeItemNo);
    SendTag("ItemController", "ChangeItem", info);
  } else {
    SendTag("ItemController", "DeleteItem", eng::Arg(m_ItemNo));
  }
  helpers::SaveEvent(*this, "m_EventNo", m_EventNo);
  if (m_OnPlaySound) SendTag("AudioMixerController", m_PlaySoundName);
  // The room is given the event number, not the item number, and only after the event has been
  // saved.
  SendTag("RoomController", "DispSetItemObj", eng::Arg(m_EventNo));
  if (m_OnMoveScreen) {
    if (m_OnCinema) SendTag("UIController", "StartCinema");
    // Sent at the tap itself, not when the delay ends.
    SendTag("PanelWall", "UnDispMoveButton");
    // Copied so that a delayed move goes to the screen configured at the time of the tap.
    const int screen = m_MoveScreenNo;
    // Without a delay the move is sent within the tap; Invoke with 0 would put it off to the next
    // frame.
    if (m_DelayTime > 0) {
      Invoke(m_DelayTime, [this, screen] { SendTag("PanelWall", "OnScreenButton", eng::Arg(screen)); });
    } else {
      SendTag("PanelWall", "OnScreenButton", eng::Arg(screen));
    }
  }
}

void SetItemButton::ListLinks(eng::ContentLinks& out) const {
  // Listed before the event test, so the screen number is reported even for an area whose event is
  // 0.
  if (m_OnMoveScreen) out.Names("m_MoveScreenNo", "screen", m_MoveScreenNo);
  if (m_EventNo == 0) return;  // a set area without its event never acts
  out.Names("m_ItemNo", link::kItemNeeded, m_ItemNo);
  out.Names("m_EventNo", link::kEventSet, m_EventNo);
  if (m_OnPlaySound) out.SendToTag("m_PlaySoundName", "AudioMixerController", m_PlaySoundName);
  if (m_ChangeItem) out.SendToTag("m_ChangeItem", "ItemController", "ChangeItem");
}

}  // namespace game
