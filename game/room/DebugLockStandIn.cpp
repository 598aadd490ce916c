/*
 * Handles a tap on a placeholder lock: debug mode decides between the lock sound alone and the
 * full opening, which saves the event, sends the optional message and then moves the screen.
 * m_OnButton blocks further taps while an opening is under way.
 */
#include "game/room/DebugLockStandIn.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

const eng::TypeInfo& DebugLockStandIn::StaticType() {
  using D = DebugLockStandIn;
  static const eng::TypeInfo t = eng::MakeType<D>(
      "DebugLockStandIn", {},
      {ENG_FIELD(D, m_EventNo), ENG_FIELD(D, m_MoveScreenNo), ENG_FIELD(D, m_OnSendMessage), ENG_FIELD(D, m_SendTag),
       ENG_FIELD(D, m_SendMessage)});
  return t;
}

void DebugLockStandIn::OnTap() {
  if (m_OnButton || helpers::MoveLocked()) return;
  if (!ApplicationController::onDebugMode) {
    SendTag("AudioMixerController", "PlayLockKeySound");
    return;
  }
  m_OnButton = true;
  SendTag("AudioMixerController", "PlayUnlockKeySound");
  helpers::SaveEvent(*this, "m_EventNo", m_EventNo);
  if (m_OnSendMessage) SendTag(m_SendTag, m_SendMessage);
  // With no move to wait for, the flag is released at once and the object can be tapped again.
  if (m_MoveScreenNo == 0) {
    m_OnButton = false;
    return;
  }
  SendTag("UIController", "StartCinema");
  // m_OnButton stays set through the delay, so a second tap cannot queue another move.
  Invoke(kMoveDelay, [this] { SendTag("PanelWall", "OnScreenButton", eng::Arg(m_MoveScreenNo)); });
}

void DebugLockStandIn::ListLinks(eng::ContentLinks& out) const {
  out.Names("m_EventNo", link::kEventSet, m_EventNo);
  out.Names("m_MoveScreenNo", link::kScreen, m_MoveScreenNo);
  if (m_OnSendMessage) out.SendToTag("m_SendMessage", m_SendTag, m_SendMessage);
}

}  // namespace game
