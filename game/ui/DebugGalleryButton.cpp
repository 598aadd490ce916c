/*
 * Leads from the menu board to the lock gallery by sending two messages, one to the board and one
 * to the panel wall.
 */
#include "game/ui/DebugGalleryButton.h"

#include "engine/Fields.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& DebugGalleryButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<DebugGalleryButton>("DebugGalleryButton", {ENG_MSG(DebugGalleryButton, OnDebugGalleryButton)},
                                        {ENG_FIELD(DebugGalleryButton, m_MenuBoardObj)});
  return t;
}

void DebugGalleryButton::OnDebugGalleryButton() {
  // With no board set, the gallery is still requested.
  if (eng::Object* board = m_MenuBoardObj.get()) SendTo(board, "DestroyBoard");
  SendTag("PanelWall", "OnScreenButton", kGalleryScreenNo);
}

}  // namespace game
