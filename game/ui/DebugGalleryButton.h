#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/core/StoryNumbers.h"

namespace game {

/// Debug button of the menu board (takes taps itself): closes the board and shows the
/// lock gallery, screen 900 (docs/gallery.md).
class DebugGalleryButton : public eng::Component {
  ENG_COMPONENT(DebugGalleryButton, eng::Component)
 public:
  static constexpr int kGalleryScreenNo = story::kGalleryScreen;
  /// The menu board this button sits on.
  eng::ObjectRef m_MenuBoardObj;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnDebugGalleryButton(); }
  void OnDebugGalleryButton();
};

}  // namespace game
