#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The notice that progress cannot be saved ("SaveNoticeObj" tag). Shown at most once
/// per run, for m_ShowSeconds: at start when the save store could not use its file,
/// or on "DispSaveNotice" when a save first fails during play. Never takes taps.
class SaveNoticeObj : public eng::Component {
  ENG_COMPONENT(SaveNoticeObj, eng::Component)
 public:
  /// The panel shown and hidden (a child carrying the text); inactive in content.
  eng::ObjectRef m_NoticeObj;
  /// Seconds the notice stays on screen; at least 1.
  float m_ShowSeconds = 6;

  void Start() override;
  /// Shows the notice unless it was shown already in this run.
  void DispSaveNotice();

 private:
  bool shown_ = false;
};

}  // namespace game
