/*
 * Flips a static flag and then messages the screen buttons one by one. The flag changes first, so
 * a receiver that reads it while handling the message sees the new value.
 */
#include "game/ui/DispButtonAreaButton.h"

#include "engine/Fields.h"
#include "engine/MessageBus.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"

namespace game {

const eng::TypeInfo& DispButtonAreaButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<DispButtonAreaButton>(
      "DispButtonAreaButton", {ENG_MSG(DispButtonAreaButton, OnDispButtonAreaButton)});
  return t;
}

void DispButtonAreaButton::OnDispButtonAreaButton() {
  ApplicationController::m_OnDispButtonArea = !ApplicationController::m_OnDispButtonArea;
  for (eng::Object* o : world().bus().FindAllByTag("ScreenButton")) SendTo(o, "SetDispButtonArea");
}

}  // namespace game
