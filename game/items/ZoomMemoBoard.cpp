/*
 * Shows a memo as a board. Starting it hides the menu button, plays the open sound and, if
 * configured, records an event. The close tap starts the closing step inherited from Board, and
 * Closed ends it by bringing the menu button back.
 */
#include "game/items/ZoomMemoBoard.h"

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"

namespace game {

const eng::TypeInfo& ZoomMemoBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ZoomMemoBoard>(
      "ZoomMemoBoard", {ENG_MSG(ZoomMemoBoard, OnCloseButton)},
      {ENG_FIELD(ZoomMemoBoard, m_OnEvent), ENG_FIELD(ZoomMemoBoard, m_EventNo)});
  return t;
}

void ZoomMemoBoard::OnCreate() { m_CloseImageObj = eng::ObjectRef(object().Find("CloseButton/Image")); }

void ZoomMemoBoard::Start() {
  SendTag("UIController", "UnDispMenuButtonForZoomBoard");
  SendTag("AudioMixerController", "PlayOpenMemoSound");
  if (m_OnEvent) helpers::SaveEvent(*this, "m_EventNo", m_EventNo);
}

void ZoomMemoBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

// The menu button is asked for first, because the base step ends this board.
void ZoomMemoBoard::Closed() {
  SendTag("UIController", "DispMenuButtonForZoomBoard");
  Board::Closed();
}

// Uses the same switch as Start, so an event number that is not in use is not reported.
void ZoomMemoBoard::ListLinks(eng::ContentLinks& out) const {
  if (m_OnEvent) out.Names("m_EventNo", link::kEventSet, m_EventNo);
}

}  // namespace game
