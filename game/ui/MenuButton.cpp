/*
 * Drops a tap during a move lock or while busy; otherwise plays a sound and asks for the menu
 * board.
 */
#include "game/ui/MenuButton.h"

#include "engine/Fields.h"
#include "game/core/ApplicationController.h"

namespace game {

const eng::TypeInfo& MenuButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<MenuButton>("MenuButton", {ENG_MSG(MenuButton, OnMenuButton)},
                                                           {ENG_FIELD(MenuButton, m_OnButton)});
  return t;
}

void MenuButton::OnMenuButton() {
  if (ApplicationController::onMoveLock || m_OnButton) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  SendTag("UIController", "DispMenuBoard");
  // There is no punch whose completion could clear the flag, so a zero-delay Invoke does it.
  Invoke(0, [this] { m_OnButton = false; });
}

}  // namespace game
