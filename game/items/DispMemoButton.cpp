/*
 * Turns a tap into a "DispZoomMemoBoard" message to the object tagged "UIController" unless input
 * is locked, and keeps no state of its own.
 */
#include "game/items/DispMemoButton.h"

#include "engine/Fields.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& DispMemoButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<DispMemoButton>("DispMemoButton", {ENG_MSG(DispMemoButton, OnDispMemoButton)});
  return t;
}

void DispMemoButton::OnDispMemoButton() {
  if (helpers::MoveLocked()) return;
  SendTag("UIController", "DispZoomMemoBoard");
}

}  // namespace game
