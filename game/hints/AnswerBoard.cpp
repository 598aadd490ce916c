#include "game/hints/AnswerBoard.h"

#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"

namespace game {

const eng::TypeInfo& AnswerBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AnswerBoard>("AnswerBoard", {ENG_MSG(AnswerBoard, CloseProc)});
  return t;
}

void AnswerBoard::OnCreate() {
  SendTag("UIController", "DispHintUI");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(false), eng::SendOption::ReceiverOptional);
  if (eng::Object* camera = world().bus().FindByTag("MainCamera")) {
    m_CameraPos = camera->localPosition();
    m_CameraRotate = camera->localEulerAngles();
    rotationBK_ = camera->localRotation();
    if (auto* c = camera->GetComponent<eng::Camera>()) m_CameraFOV = c->m_FieldOfView;
  }
  const std::string path = "Answer/Answer" + std::to_string(ApplicationController::hintNo);
  m_AnswerObj = eng::ObjectRef(world().Instantiate(path, &object()));
  if (!m_AnswerObj) eng::log::Error("AnswerBoard: no answer content {}", path);
}

void AnswerBoard::CloseProc() {
  SendTag("UIController", "UnDispHintUI");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(true), eng::SendOption::ReceiverOptional);
  if (eng::Object* camera = world().bus().FindByTag("MainCamera")) {
    camera->SetLocalPosition(m_CameraPos);
    camera->SetLocalRotation(rotationBK_);
    if (auto* c = camera->GetComponent<eng::Camera>()) c->m_FieldOfView = m_CameraFOV;
  }
  world().Destroy(&object());
}

}  // namespace game
