/*
 * Turns a tap into one tagged message, with m_OnButton dropping further taps until the interval is
 * over.
 */
#include "game/navigation/SendMessageButton.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

const eng::TypeInfo& SendMessageButton::StaticType() {
  using S = SendMessageButton;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "SendMessageButton", {ENG_MSG(S, OnSendMessageButton)},
      {ENG_FIELD(S, m_SendTag), ENG_FIELD(S, m_SendMessage), ENG_FIELD(S, m_IntervalTime), ENG_FIELD(S, m_OnNoSendEvent),
       ENG_FIELD(S, m_NoSendEventNo), ENG_FIELD(S, m_OnOneSend)});
  return t;
}

void SendMessageButton::OnSendMessageButton() {
  if (m_OnNoSendEvent && helpers::IsEventSet(*this, "m_NoSendEventNo", m_NoSendEventNo)) return;
  if (m_OnButton) return;
  // Set before the send, so a tap arriving while the message is still being handled is dropped as
  // well.
  m_OnButton = true;
  SendTag(m_SendTag, m_SendMessage);
  // Leaves the busy flag set, which is what limits the button to one send: only the lines below
  // clear it.
  if (m_OnOneSend) return;
  if (m_IntervalTime > 0) {
    // The wait dies with the screen, together with the button.
    Invoke(m_IntervalTime, [this] { m_OnButton = false; });
  } else {
    m_OnButton = false;
  }
}

void SendMessageButton::ListLinks(eng::ContentLinks& out) const {
  out.SendToTag("m_SendMessage", m_SendTag, m_SendMessage);
  if (m_OnNoSendEvent) out.Names("m_NoSendEventNo", link::kEventRead, m_NoSendEventNo);
}

}  // namespace game
