/*
 * Plays a tap on the language button and asks for the board once the punch has ended. The flag
 * m_OnButton spans the whole animation, so repeated taps lead to one request.
 */
#include "game/settings/LanguageButton.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ButtonFeel.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& LanguageButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<LanguageButton>(
      "LanguageButton", {ENG_MSG(LanguageButton, OnLanguageButton)}, {ENG_FIELD(LanguageButton, m_OnButton)});
  return t;
}

void LanguageButton::OnLanguageButton() {
  if (m_OnButton || helpers::MoveLocked()) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlayTapSound");
  PunchThen(*this, object().FindChild("Image"), 0.5f, [this] {
    SendTag("UIController", "DispLanguageBoard");
    // Cleared only in the callback; without this the button would ignore each later tap.
    m_OnButton = false;
  });
}

}  // namespace game
