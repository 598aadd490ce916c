#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Image;
}

namespace game {

/// A leftover scene button: its tap sends "RightButtonProc" to "GameController", which
/// no component handles (the send is logged and ignored). Messages: HideButton, UnHideButton.
class RightButton : public eng::Component {
  ENG_COMPONENT(RightButton, eng::Component)
 public:
  /// Looks up the image of the child "Image" (none is fine).
  void OnCreate() override;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnRightButton(); }

  /// The tap.
  void OnRightButton();
  /// Switches the child's image off (it then neither draws nor takes taps).
  void HideButton();
  /// Switches it on again.
  void UnHideButton();

 private:
  eng::ComponentRef<eng::Image> image_;
};

}  // namespace game
