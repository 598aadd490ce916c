#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace game {

/// The page buttons of hints and answers. Each takes taps itself and forwards them,
/// as a message without argument, to its parent (the content root): next
/// "OnRightButton", previous "OnLeftButton", answer "OnAnserButton", close
/// "OnCloseButton".
class HintPageButton : public eng::Component {
  ENG_COMPONENT(HintPageButton, eng::Component)
 public:
  bool ReceivesTaps() const override { return true; }
  void OnTap() override;

 protected:
  virtual const char* Forward() const { return ""; }
};

/// The next button. While shown, its picture "RightImageObj/Image" slides from x -10
/// to 10 over 0.5 s, again and again, inviting the next tap.
class HintRightButton : public HintPageButton {
  ENG_COMPONENT(HintRightButton, HintPageButton)
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  const char* Forward() const override { return "OnRightButton"; }

 private:
  eng::TweenHandle slide_;
};

class HintLeftButton : public HintPageButton {
  ENG_COMPONENT(HintLeftButton, HintPageButton)
 protected:
  const char* Forward() const override { return "OnLeftButton"; }
};

class HintAnswerButton : public HintPageButton {
  ENG_COMPONENT(HintAnswerButton, HintPageButton)
 protected:
  const char* Forward() const override { return "OnAnserButton"; }
};

class HintCloseButton : public HintPageButton {
  ENG_COMPONENT(HintCloseButton, HintPageButton)
 protected:
  const char* Forward() const override { return "OnCloseButton"; }
};

}  // namespace game
