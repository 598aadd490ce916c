#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

/// The answer board (tagged "AnswerBoard"): loads "Answer/Answer" + the number of the
/// hint last opened as its child, hides the play interface and the item bar, and on
/// "CloseProc" (sent by the answer after it has put the room back) restores the
/// interface and the camera and destroys itself.
class AnswerBoard : public eng::Component {
  ENG_COMPONENT(AnswerBoard, eng::Component)
 public:
  eng::Vec3 m_CameraPos{0, 0, 0};
  eng::Vec3 m_CameraRotate{0, 0, 0};
  float m_CameraFOV = 60;
  eng::ObjectRef m_AnswerObj;

  void OnCreate() override;
  void CloseProc();

 private:
  // The rotation as it was, so that closing puts it back to the bit (the Euler copy
  // above is what the board reports).
  eng::Quat rotationBK_{1, 0, 0, 0};
};

}  // namespace game
