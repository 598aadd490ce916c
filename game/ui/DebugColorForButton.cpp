/*
 * Tints or hides the image of a tap area once, at creation, from a debug switch.
 */
#include "game/ui/DebugColorForButton.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "game/core/ApplicationController.h"

namespace game {

const eng::TypeInfo& DebugColorForButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<DebugColorForButton>("DebugColorForButton");
  return t;
}

void DebugColorForButton::OnCreate() {
  eng::Image* image = object().GetComponent<eng::Image>();
  if (!image) {
    eng::log::Warn("DebugColorForButton on {}: no Image to tint", object().Path());
    return;
  }
  // Replaces the whole colour, so a tint set on the image earlier is lost; the alpha is about 0.59
  // or 0.
  image->m_Color = {1, 1, 1, ApplicationController::m_OnDispButtonArea ? kTintAlpha : 0.f};
}

}  // namespace game
