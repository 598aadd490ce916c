#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

namespace game {

/// Base of the five how-to-play pages. Each time a page becomes active it puts its
/// page mark at (-340, 390) on 3:4 screens, places its caption "LocalizeObj/Text" at
/// (x, 160) with x from CaptionX for its page and the current language, then runs
/// its own start (Shown).
class HowToPlayPage : public eng::Component {
  ENG_COMPONENT(HowToPlayPage, eng::Component)
 public:
  /// The page-number mark.
  eng::ObjectRef m_PageMarkObj;

  /// The caption's x for page 1..5 and a Const::Language value: Chinese covers both
  /// scripts; English and any value outside the table use the "other" column.
  static float CaptionX(int page, int language);

  void OnEnable() override;

 protected:
  /// Page number 1..5.
  virtual int PageNumber() const = 0;
  /// The page's own start, run each time it becomes active.
  virtual void Shown() {}
};

/// Page 1: the tap prompt blinks, switching every 0.7 s of frame time.
class HowToPlayPage1 : public HowToPlayPage {
  ENG_COMPONENT(HowToPlayPage1, HowToPlayPage)
 public:
  eng::ComponentRef<eng::Image> m_TapImage;
  eng::PictureRef m_TapSprite;
  eng::PictureRef m_TapOffSprite;
  /// Seconds since the prompt last switched.
  float m_Timer = 0;
  /// Whether the prompt shows m_TapSprite.
  bool m_OnTap = false;

  void Update(float dt) override;
  void OnDisable() override;

 protected:
  int PageNumber() const override { return 1; }
  void Shown() override;
};

/// Shared part of the demonstration pages 2 to 4: a hand moving between the room and
/// the item bar, reset and started from its first delay each time the page shows,
/// stopped while the page is hidden, and looping by resetting at its end.
class HowToPlayDemoPage : public HowToPlayPage {
  ENG_COMPONENT(HowToPlayDemoPage, HowToPlayPage)
 public:
  /// The pointing hand.
  eng::ObjectRef m_TapImageObj;

  void OnDisable() override;

 protected:
  void Shown() override { Restart(); }
  /// Puts every picture where the demonstration starts.
  virtual void ResetDemo() = 0;
  /// Appends the steps to a fresh sequence; the last step ends with Restart.
  virtual void BuildSteps(eng::TweenSequence& seq) = 0;
  /// A hand move with the default easing; `then` runs when it ends.
  eng::TweenHandle Move(const eng::Vec3& to, float seconds, float delay, std::function<void()> then);
  void Restart();

 private:
  eng::TweenSequence sequence_;
};

/// Page 2: pick up an item, then use it on the door.
class HowToPlayPage2 : public HowToPlayDemoPage {
  ENG_COMPONENT(HowToPlayPage2, HowToPlayDemoPage)
 public:
  eng::ObjectRef m_SelectImageObj;
  eng::ObjectRef m_DoorObj;
  eng::ObjectRef m_OpenDoorObj;

 protected:
  int PageNumber() const override { return 2; }
  void ResetDemo() override;
  void BuildSteps(eng::TweenSequence& seq) override;
};

/// Page 3: tap a selected item again to zoom it.
class HowToPlayPage3 : public HowToPlayDemoPage {
  ENG_COMPONENT(HowToPlayPage3, HowToPlayDemoPage)
 public:
  eng::ObjectRef m_SelectImageObj;
  eng::ObjectRef m_ScaleUpObj;

 protected:
  int PageNumber() const override { return 3; }
  void ResetDemo() override;
  void BuildSteps(eng::TweenSequence& seq) override;
};

/// Page 4: combine the zoomed item with a second one.
class HowToPlayPage4 : public HowToPlayDemoPage {
  ENG_COMPONENT(HowToPlayPage4, HowToPlayDemoPage)
 public:
  eng::ObjectRef m_SelectImage1Obj;
  eng::ObjectRef m_SelectImage2Obj;
  eng::ObjectRef m_ScaleUpObj;
  eng::ObjectRef m_ScaleUpItemImageObj;
  eng::ObjectRef m_ScaleUpJoinItemImageObj;

 protected:
  int PageNumber() const override { return 4; }
  void ResetDemo() override;
  void BuildSteps(eng::TweenSequence& seq) override;
};

/// Page 5: the closing page; nothing runs on it.
class HowToPlayPage5 : public HowToPlayPage {
  ENG_COMPONENT(HowToPlayPage5, HowToPlayPage)

 protected:
  int PageNumber() const override { return 5; }
};

}  // namespace game
