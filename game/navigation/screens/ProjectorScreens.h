#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The projector panel waking up once the USB stick is in: the planet button slides
/// aside and a constellation button spins in; then screen 458.
class Screen457 : public eng::Component {
  ENG_COMPONENT(Screen457, eng::Component)
 public:
  eng::ObjectRef m_WakuseiButtonObj;
  eng::ObjectRef m_SeizaButtonObj;
  void Start() override;
};

/// The panel's two choices: planets (screen 463) or constellations (screen 467). The
/// first tap wins; later ones are ignored.
class Screen458 : public eng::Component {
  ENG_COMPONENT(Screen458, eng::Component)
 public:
  bool m_OnButton = false;
  void OnWakuseiButton();
  void OnSeizaButton();

 private:
  void Choose(int screen);
};

/// The panel opening once its lock is solved: the two lock buttons and the hint picture
/// spin away, the planet button spins in; then screen 462.
class Screen461 : public eng::Component {
  ENG_COMPONENT(Screen461, eng::Component)
 public:
  eng::ObjectRef m_Button1Obj, m_Button2Obj, m_WakuseiButtonObj, m_HintImageObj;
  void Start() override;
};

/// The panel with its one choice, the planets (screen 463); the first tap wins.
class Screen462 : public eng::Component {
  ENG_COMPONENT(Screen462, eng::Component)
 public:
  bool m_OnButton = false;
  void OnWakuseiButton();
};

/// The jewel stand: each of the three jewels is set when selected; all three open it
/// (event 65, screen 561).
class Screen560 : public eng::Component {
  ENG_COMPONENT(Screen560, eng::Component)
 public:
  void OnSetJewelButton();
};

}  // namespace game
