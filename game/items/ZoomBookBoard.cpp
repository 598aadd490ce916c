/*
 * Brackets the life of the board with two messages: the menu buttons go when it starts and return
 * when it closes. The closing itself belongs to Board: OnCloseButton hands the button's picture to
 * CloseStep, and the Closed override adds its message at the end.
 */
#include "game/items/ZoomBookBoard.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& ZoomBookBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ZoomBookBoard>(
      "ZoomBookBoard", {ENG_MSG(ZoomBookBoard, OnCloseButton)}, {ENG_FIELD(ZoomBookBoard, m_CloseImageObj)});
  return t;
}

void ZoomBookBoard::OnCreate() {
  if (!m_CloseImageObj) m_CloseImageObj = eng::ObjectRef(object().Find("CloseButton/Image"));
}

void ZoomBookBoard::Start() {
  SendTag("UIController", "UnDispMenuButtonForZoomBoard");
  SendTag("AudioMixerController", "PlayBookTurnPageSound");
}

void ZoomBookBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

void ZoomBookBoard::Closed() {
  SendTag("UIController", "DispMenuButtonForZoomBoard");
  // Comes last because the board goes with it; the message that undoes the one from Start has to
  // be sent before.
  Board::Closed();
}

}  // namespace game
