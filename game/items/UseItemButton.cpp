/*
 * Answers a tap according to whether m_ItemNo is selected. A miss can do no more than play the
 * lock sound; a hit runs the switched-on consequences in a fixed order: sound, delete, event, tap
 * passing, message, screen move. Tap passing is also applied at creation, so an area whose event
 * is already set starts out letting taps through.
 */
#include "game/items/UseItemButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

using B = UseItemButton;

const eng::TypeInfo& UseItemButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<UseItemButton>(
      "UseItemButton", {ENG_MSG(B, OnUseItemButton)},
      {ENG_FIELD(B, m_ItemNo), ENG_FIELD(B, m_OnDeleteItem), ENG_FIELD(B, m_OnEvent), ENG_FIELD(B, m_EventNo),
       ENG_FIELD(B, m_OnSendMessage), ENG_FIELD(B, m_SendMessageTag), ENG_FIELD(B, m_SendMessage),
       ENG_FIELD(B, m_OnMoveScreen), ENG_FIELD(B, m_MoveScreenNo), ENG_FIELD(B, m_MoveScreenDelayTime),
       ENG_FIELD(B, m_OnLockSound), ENG_FIELD(B, m_SoundName), ENG_FIELD(B, m_OnUseItemSound),
       ENG_FIELD(B, m_UseItemSoundName), ENG_FIELD(B, m_OnPassTapsAfterEvent)});
  return t;
}

void UseItemButton::OnCreate() { PassTapsOnceDone(); }

void UseItemButton::PassTapsOnceDone() {
  // The test reads the recorded event and not a flag of its own, so it holds both at creation and
  // after a tap. With m_OnEvent off, the event may be set elsewhere; the area then notices at its
  // next creation or successful use.
  if (!m_OnPassTapsAfterEvent || !helpers::IsEventSet(*this, "m_EventNo", m_EventNo)) return;
  // Nothing in this class switches the target on again, so the change lasts as long as the object
  // does.
  if (auto* image = object().GetComponent<eng::Image>()) image->m_RaycastTarget = false;
}

void UseItemButton::OnUseItemButton() {
  // The selection is the only condition. Unlike in SetItemButton, an event that is already set
  // does not refuse the tap.
  if (!helpers::IsItemSelected(*this, "m_ItemNo", m_ItemNo)) {
    if (m_OnLockSound) SendTag("AudioMixerController", m_SoundName);
    return;
  }
  if (m_OnUseItemSound) SendTag("AudioMixerController", m_UseItemSoundName);
  if (m_OnDeleteItem) SendTag("ItemController", "DeleteItem", eng::Arg(m_ItemNo));
  if (m_OnEvent) helpers::SaveEvent(*this, "m_EventNo", m_EventNo);
  // Has to follow SaveEvent, because it reads that event; the other way round, this tap would
  // leave the area still catching taps.
  PassTapsOnceDone();
  // Sent after the delete and the event, so a receiver that looks at the event finds it recorded.
  if (m_OnSendMessage) SendTag(m_SendMessageTag, m_SendMessage);
  if (m_OnMoveScreen) {
    const int screen = m_MoveScreenNo;
    Invoke(m_MoveScreenDelayTime, [this, screen] { SendTag("PanelWall", "OnScreenButton", eng::Arg(screen)); });
  }
}

void UseItemButton::ListLinks(eng::ContentLinks& out) const {
  if (m_OnSendMessage) out.SendToTag("m_SendMessage", m_SendMessageTag, m_SendMessage);
  if (m_OnMoveScreen) out.Names("m_MoveScreenNo", "screen", m_MoveScreenNo);
  out.Names("m_ItemNo", link::kItemNeeded, m_ItemNo);
  if (m_OnEvent) out.Names("m_EventNo", link::kEventSet, m_EventNo);
  // Reported as a read besides the set above, since the number may belong to an event that this
  // area does not set itself.
  if (m_OnPassTapsAfterEvent) out.Names("m_EventNo", link::kEventRead, m_EventNo);
  if (m_OnLockSound) out.SendToTag("m_SoundName", "AudioMixerController", m_SoundName);
  if (m_OnUseItemSound) out.SendToTag("m_UseItemSoundName", "AudioMixerController", m_UseItemSoundName);
}

}  // namespace game
