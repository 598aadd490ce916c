#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/core/Board.h"

namespace game {

/// The camera button of the play face (takes taps itself). Ignored during a camera
/// move or scripted scene and while busy; after its punch it sends
/// "OnScreenShotButton" to "ScreenShotController".
class ScreenShotButton : public eng::Component {
  ENG_COMPONENT(ScreenShotButton, eng::Component)
 public:
  /// Busy from the tap until the message has gone.
  bool m_OnButton = false;

  bool ReceivesTaps() const override { return true; }
  void OnTap() override { OnScreenShotButton(); }
  void OnScreenShotButton();
};

/// Places its child "ScreenShotButton" for the aspect class each time it becomes
/// active, in canvas units: m_ButtonPos34 on 3:4 and 41:59, m_ButtonPos919 on 9:19.5,
/// else m_ButtonPos. Content sets them to the play face's menu row.
class GameScreenShotCanvas : public eng::Component {
  ENG_COMPONENT(GameScreenShotCanvas, eng::Component)
 public:
  eng::Vec3 m_ButtonPos{260, 418, 0};
  eng::Vec3 m_ButtonPos34{310, 418, 0};
  eng::Vec3 m_ButtonPos919{260, 468, 0};
  void OnEnable() override;
};

/// The screenshot ad gate. "SetTermScreenShot" / "SetTermThumbnailUnlock" pick the
/// term its child "Text" shows. Confirm: once the ad network is up, asks for the
/// screenshot video and goes (the reward unlocks slots; the note board does not
/// reopen by itself); before that it stays open. Close: goes.
class WatchAdsScreenShotBoard : public Board {
  ENG_COMPONENT(WatchAdsScreenShotBoard, Board)
 public:
  eng::ObjectRef m_CheckButtonObj;
  eng::ObjectRef m_CloseButtonObj;

  void ListLinks(eng::ContentLinks& out) const override;
  void SetTermScreenShot();
  void SetTermThumbnailUnlock();
  void OnCheckButton();
  void OnCloseButton();

 private:
  void SetTerm(const char* term);
};

}  // namespace game
