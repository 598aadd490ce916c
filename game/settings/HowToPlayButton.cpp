/*
 * Handles the tap that opens the guide: the flag and the input lock gate it, the sound is
 * requested at once, and the board is requested from the punch's callback.
 */
#include "game/settings/HowToPlayButton.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ButtonFeel.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& HowToPlayButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HowToPlayButton>(
      "HowToPlayButton", {ENG_MSG(HowToPlayButton, OnHowToPlayButton)}, {ENG_FIELD(HowToPlayButton, m_OnButton)});
  return t;
}

void HowToPlayButton::OnHowToPlayButton() {
  if (m_OnButton || helpers::MoveLocked()) return;
  // Set before the punch starts, so a second tap during it returns early.
  m_OnButton = true;
  SendTag("AudioMixerController", "PlayTapSound");
  PunchThen(*this, object().FindChild("Image"), 0.5f, [this] {
    SendTag("UIController", "DispHowToPlayBoard");
    m_OnButton = false;
  });
}

}  // namespace game
