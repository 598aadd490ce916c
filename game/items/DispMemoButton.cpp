#include "game/items/DispMemoButton.h"

#include "engine/Fields.h"
#include "game/items/ItemCommon.h"

namespace game {

const eng::TypeInfo& DispMemoButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<DispMemoButton>("DispMemoButton", {ENG_MSG(DispMemoButton, OnDispMemoButton)});
  return t;
}

void DispMemoButton::OnDispMemoButton() {
  if (items::MoveLocked()) return;
  SendTag("UIController", "DispZoomMemoBoard");
}

}  // namespace game
