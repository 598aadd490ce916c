/*
 * Brackets a hint board's lifetime: opening swaps the interface and records the main camera,
 * closing undoes both and destroys the board.
 */
#include "game/hints/HintView.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/World.h"

namespace game {

void OpenHintView(eng::Component& board, const KeptCamera& keep) {
  board.SendTag("UIController", "DispHintUI");
  board.SendTag("ItemController", "SetActiveItemSlot", eng::Arg(false), eng::SendOption::ReceiverOptional);
  // KeptCamera holds references, so these writes land in the board's own members although keep is
  // const.
  if (eng::Object* camera = board.world().bus().FindByTag("MainCamera")) {
    keep.position = camera->localPosition();
    keep.euler = camera->localEulerAngles();
    keep.rotation = camera->localRotation();
    if (auto* c = camera->GetComponent<eng::Camera>()) keep.fieldOfView = c->m_FieldOfView;
  }
}

void CloseHintView(eng::Component& board, const KeptCamera& keep) {
  board.SendTag("UIController", "UnDispHintUI");
  board.SendTag("ItemController", "SetActiveItemSlot", eng::Arg(true), eng::SendOption::ReceiverOptional);
  if (eng::Object* camera = board.world().bus().FindByTag("MainCamera")) {
    camera->SetLocalPosition(keep.position);
    // The rotation comes back from the quaternion; the kept Euler angles are not used here.
    camera->SetLocalRotation(keep.rotation);
    if (auto* c = camera->GetComponent<eng::Camera>()) c->m_FieldOfView = keep.fieldOfView;
  }
  board.world().Destroy(&board.object());
}

}  // namespace game
