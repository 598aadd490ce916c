/*
 * Passes its tap on as a message to "GameController" and hides or shows its picture through an
 * image reference looked up at creation.
 */
#include "game/navigation/RightButton.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ui.h"

namespace game {

const eng::TypeInfo& RightButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<RightButton>(
      "RightButton",
      {ENG_MSG(RightButton, OnRightButton), ENG_MSG(RightButton, HideButton), ENG_MSG(RightButton, UnHideButton)});
  return t;
}

void RightButton::OnCreate() {
  // Without the child the reference stays unset, and HideButton and UnHideButton then do nothing.
  if (eng::Object* child = object().FindChild("Image")) image_.Set(child->GetComponent<eng::Image>());
}

void RightButton::OnRightButton() { SendTag("GameController", "RightButtonProc"); }

void RightButton::HideButton() {
  if (auto* img = image_.get()) img->m_Enabled = false;
}

void RightButton::UnHideButton() {
  if (auto* img = image_.get()) img->m_Enabled = true;
}

}  // namespace game
