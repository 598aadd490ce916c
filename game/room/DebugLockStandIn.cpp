#include "game/room/DebugLockStandIn.h"

#include "engine/Fields.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"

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
  if (m_MoveScreenNo == 0) {
    m_OnButton = false;
    return;
  }
  SendTag("UIController", "StartCinema");
  Invoke(kMoveDelay, [this] { SendTag("PanelWall", "OnScreenButton", eng::Arg(m_MoveScreenNo)); });
}

}  // namespace game
