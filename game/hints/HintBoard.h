#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

/// The hint board (tagged "HintBoard"): picks the hint of the first event of its
/// order table that is not yet set (hint 0 once the game is cleared or every event
/// is set), loads "Hint/Hint" + that number as its child, hides the play interface
/// and the item bar, and on "CloseProc" has the hint put the room back, then restores
/// the interface and the camera exactly as they were and destroys itself.
class HintBoard : public eng::Component {
  ENG_COMPONENT(HintBoard, eng::Component)
 public:
  /// Setting: event numbers in the order they are hinted (each is also its hint's
  /// number); 50 entries, unused ones 0.
  std::vector<int> m_HintJunbanNo = std::vector<int>(50, 0);

  int m_HintNo = 0;
  eng::Vec3 m_CameraPos{0, 0, 0};
  /// Euler degrees, each in 0..360.
  eng::Vec3 m_CameraRotate{0, 0, 0};
  float m_CameraFOV = 60;
  eng::ObjectRef m_HintObj;

  /// The hint `order` gives with the current event flags (see the class comment).
  static int ChooseHint(const std::vector<int>& order);

  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  void CloseProc();

 private:
  // The rotation as it was, so that closing puts it back to the bit (the Euler copy
  // above is what the board reports).
  eng::Quat rotationBK_{1, 0, 0, 0};
};

}  // namespace game
