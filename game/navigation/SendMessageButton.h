#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

/// A tap area that sends one configured message (no argument) to a tagged object. It
/// does not test onMoveLock. Busy between a send and the end of its interval; with
/// m_OnOneSend, busy for the rest of the screen visit.
class SendMessageButton : public eng::Component {
  ENG_COMPONENT(SendMessageButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  std::string m_SendTag;
  std::string m_SendMessage;
  /// Seconds before the button takes the next tap; 0 or less: at once.
  float m_IntervalTime = 0;
  /// No send once event m_NoSendEventNo is set.
  bool m_OnNoSendEvent = false;
  int m_NoSendEventNo = 0;
  /// One send per screen visit.
  bool m_OnOneSend = false;
  /// Busy flag.
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnSendMessageButton(); }
  /// The tap.
  void OnSendMessageButton();
};

}  // namespace game
