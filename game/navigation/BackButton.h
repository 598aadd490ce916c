#pragma once

#include "engine/Component.h"

namespace eng {
class Image;
}

namespace game {

/// A tap area inside a screen that leads to a fixed screen, or to another one once an
/// event is set. The tap does not test onMoveLock. Needs an Image on its object;
/// an optional child "Image" carries the visible picture.
/// Messages: HideButton, UnHideButton.
class BackButton : public eng::Component {
  ENG_COMPONENT(BackButton, eng::Component)
 public:
  /// Its screen numbers and configured sends, for the content check.
  void ListLinks(eng::ContentLinks& out) const override;
  /// Target screen; 0 = none.
  int m_ScreenNo = 0;
  /// Use m_EventScreenNo once event m_EventNo (0..99) is set.
  bool m_UseEvent = false;
  int m_EventNo = 0;
  /// Target once that event is set; 0 = none.
  int m_EventScreenNo = 0;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnBackButton(); }

  /// The tap.
  void OnBackButton();
  /// Sends "OnScreenButton" (m_ScreenNo) to "PanelWall" unless m_ScreenNo is 0.
  void BackScreen();
  /// Switches off the drawing of its own image and of its child "Image"'s image,
  /// which also stops it from taking taps.
  void HideButton();
  /// Switches both on again.
  void UnHideButton();

 private:
  void SetImagesEnabled(bool on);
};

}  // namespace game
