/*
 * A tap only sends a tagged message, so this class needs neither the controller's header nor a
 * pointer to it.
 */
#include "game/ui/DebugSaveButton.h"

#include "engine/Fields.h"

namespace game {

const eng::TypeInfo& DebugSaveButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<DebugSaveButton>("DebugSaveButton", {ENG_MSG(DebugSaveButton, OnDebugSaveButton)});
  return t;
}

void DebugSaveButton::OnDebugSaveButton() { SendTag("ApplicationController", "SaveDebugSnapshot"); }

}  // namespace game
