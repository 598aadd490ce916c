/*
 * A tap sets the busy flag, plays a sound and starts a short punch of the button itself. The
 * request to resume goes out from the punch's completion callback, which then clears the flag for
 * the next tap.
 */
#include "game/ui/LoadGameButton.h"

#include "engine/Fields.h"
#include "game/core/ButtonFeel.h"

namespace game {

const eng::TypeInfo& LoadGameButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<LoadGameButton>(
      "LoadGameButton", {ENG_MSG(LoadGameButton, OnLoadGameButton)}, {ENG_FIELD(LoadGameButton, m_OnButton)});
  return t;
}

void LoadGameButton::OnLoadGameButton() {
  if (m_OnButton) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlayTapSound");
  PunchThen(*this, &object(), 0.2f, [this] {
    SendTag("UIController", "StartLoadGame");
    m_OnButton = false;
  });
}

}  // namespace game
