/*
 * Shows the answer for the hint last opened, so ApplicationController::hintNo must be set before
 * the board is created: 28 loads Answer/Answer28. Opening and closing pass the same camera members
 * to the hint view helpers, which is how the old view comes back.
 */
#include "game/hints/AnswerBoard.h"

#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/hints/HintView.h"

namespace game {

const eng::TypeInfo& AnswerBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AnswerBoard>("AnswerBoard", {ENG_MSG(AnswerBoard, CloseProc)});
  return t;
}

void AnswerBoard::OnCreate() {
  OpenHintView(*this, {m_CameraPos, m_CameraRotate, rotationBK_, m_CameraFOV});
  const std::string path = "Answer/Answer" + std::to_string(ApplicationController::hintNo);
  m_AnswerObj = eng::ObjectRef(world().Instantiate(path, &object()));
  if (!m_AnswerObj) eng::log::Error("AnswerBoard: no answer content {}", path);
}

void AnswerBoard::CloseProc() {
  CloseHintView(*this, {m_CameraPos, m_CameraRotate, rotationBK_, m_CameraFOV});
}

}  // namespace game
