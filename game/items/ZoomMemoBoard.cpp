#include "game/items/ZoomMemoBoard.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/items/ItemCommon.h"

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
  if (m_OnEvent) items::SaveEvent(*this, m_EventNo);
}

void ZoomMemoBoard::OnCloseButton() { items::CloseZoomBoard(*this, m_OnButton, m_CloseImageObj.get()); }

}  // namespace game
