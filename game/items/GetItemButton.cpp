/*
 * Handles a pickup tap in two phases: first the checks that can refuse it, then the configured
 * effects in a fixed order. The effects go out as messages, chiefly to "ItemController", which
 * does the recording, so the button does not remember being used and reads the item's state again
 * on each tap. ListLinks reports the item, events, screen and message behind those settings to the
 * content check.
 */
#include "game/items/GetItemButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

using B = GetItemButton;

const eng::TypeInfo& GetItemButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<GetItemButton>(
      "GetItemButton", {ENG_MSG(B, OnGetItemButton)},
      {ENG_FIELD(B, m_ItemNo), ENG_FIELD(B, m_OnEvent), ENG_FIELD(B, m_EventNo), ENG_FIELD(B, m_OnUseItem),
       ENG_FIELD(B, m_UseItemNo), ENG_FIELD(B, m_OnDeleteUseItem), ENG_FIELD(B, m_OnEndEvent),
       ENG_FIELD(B, m_EndEventNo), ENG_FIELD(B, m_OnNotGetEvent), ENG_FIELD(B, m_NotGetEventNo),
       ENG_FIELD(B, m_OnSendMessage), ENG_FIELD(B, m_SendMessageTag), ENG_FIELD(B, m_SendMessage),
       ENG_FIELD(B, m_OnMoveScreen), ENG_FIELD(B, m_MoveScreenNo), ENG_FIELD(B, m_MoveScreenDelayTime)});
  return t;
}

void GetItemButton::OnGetItemButton() {
  if (helpers::MoveLocked()) return;
  if (!helpers::IsItemIndex(m_ItemNo)) {
    eng::log::Error("content error: {}: GetItemButton gives no item number ({})", object().Path(), m_ItemNo);
    return;
  }
  // An item that was later put down or deleted has also left NO_ITEM, so using it up does not make
  // the pickup available again.
  if (helpers::ItemState(m_ItemNo) != Const::ItemInfo::NO_ITEM) return;
  if (m_OnUseItem && !helpers::IsItemSelected(*this, "m_UseItemNo", m_UseItemNo)) return;
  // The two event checks can form a window: with end event 5 and not-get event 8, the item can be
  // taken once 5 is set and until 8 is.
  if (m_OnEndEvent && !helpers::IsEventSet(*this, "m_EndEventNo", m_EndEventNo)) return;
  if (m_OnNotGetEvent && helpers::IsEventSet(*this, "m_NotGetEventNo", m_NotGetEventNo)) return;

  SendTag("ItemController", "GetItem", eng::Arg(m_ItemNo));
  if (m_OnEvent) helpers::SaveEvent(*this, "m_EventNo", m_EventNo);
  if (m_OnUseItem && m_OnDeleteUseItem) SendTag("ItemController", "DeleteItem", eng::Arg(m_UseItemNo));
  if (m_OnSendMessage) SendTag(m_SendMessageTag, m_SendMessage);
  if (m_OnMoveScreen) {
    // Copied at the tap, so the delayed call does not depend on the field's value when it runs.
    const int screen = m_MoveScreenNo;
    Invoke(m_MoveScreenDelayTime, [this, screen] { SendTag("PanelWall", "OnScreenButton", eng::Arg(screen)); });
  }
}

void GetItemButton::ListLinks(eng::ContentLinks& out) const {
  if (m_OnSendMessage) out.SendToTag("m_SendMessage", m_SendMessageTag, m_SendMessage);
  if (m_OnMoveScreen) out.Names("m_MoveScreenNo", "screen", m_MoveScreenNo);
  out.Names("m_ItemNo", link::kItemGiven, m_ItemNo);
  if (m_OnEvent) out.Names("m_EventNo", link::kEventSet, m_EventNo);
  if (m_OnUseItem) out.Names("m_UseItemNo", link::kItemNeeded, m_UseItemNo);
  if (m_OnEndEvent) out.Names("m_EndEventNo", link::kEventRead, m_EndEventNo);
  if (m_OnNotGetEvent) out.Names("m_NotGetEventNo", link::kEventRead, m_NotGetEventNo);
}

}  // namespace game
