/*
 * A tap looks up the ApplicationController of this world and hands it the menu board along with
 * the request to load the debug snapshot. Without a controller it logs an error, loads nothing and
 * leaves the board open.
 */
#include "game/ui/DebugLoadButton.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"

namespace game {

const eng::TypeInfo& DebugLoadButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<DebugLoadButton>(
      "DebugLoadButton", {ENG_MSG(DebugLoadButton, OnDebugLoadButton)}, {ENG_FIELD(DebugLoadButton, m_MenuBoardObj)});
  return t;
}

void DebugLoadButton::OnDebugLoadButton() {
  ApplicationController* ac = ApplicationController::Find(world());
  if (!ac) {
    eng::log::Error("DebugLoadButton: no ApplicationController on an active object tagged \"ApplicationController\"");
    return;
  }
  ac->LoadDebugSnapshot(m_MenuBoardObj.get());
}

}  // namespace game
