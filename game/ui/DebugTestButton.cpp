/*
 * A tap sends its request to the interface first and then asks the menu board to destroy itself;
 * that second step is skipped when the board reference yields null.
 */
#include "game/ui/DebugTestButton.h"

#include "engine/Fields.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& DebugTestButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<DebugTestButton>(
      "DebugTestButton", {ENG_MSG(DebugTestButton, OnDebugTestButton)}, {ENG_FIELD(DebugTestButton, m_MenuBoardObj)});
  return t;
}

void DebugTestButton::OnDebugTestButton() {
  SendTag("UIController", "DispTestSkipBoard");
  if (eng::Object* board = m_MenuBoardObj.get()) SendTo(board, "DestroyBoard");
}

}  // namespace game
