#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Text;
}

namespace game {

/// The debug overlay (created by UIController "DispDebugUI"): the frame rate,
/// refreshed every half second of real time, and the current screen number
/// (0 on the title), refreshed every frame.
class DebugUIObj : public eng::Component {
  ENG_COMPONENT(DebugUIObj, eng::Component)
 public:
  /// Looked up at "DebugUICanvas/DebugFPSText" when the overlay is created, unless set.
  eng::ComponentRef<eng::Text> m_DebugFPSText;
  /// Looked up at "DebugUICanvas/DebugScreenText" when the overlay is created, unless set.
  eng::ComponentRef<eng::Text> m_DebugScreenText;
  /// Frames since the last frame-rate refresh.
  int m_FrameCount = 0;
  /// Real time of the last refresh, seconds since start-up.
  float m_PrevTime = 0;

  /// Frames over seconds with two decimals ("59.87"); "0.00" for no elapsed time.
  static std::string FormatFps(int frames, float seconds);

  void OnCreate() override;
  void Update(float dt) override;
};

}  // namespace game
