#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The loading screen, the first scene of the game: shows its texts in the language
/// the main scene will pick (ApplicationController::LanguageAtStart), animates three
/// dots (one, two, three, none, every 0.6 s) and after 4 s switches to the main scene.
/// The content lays the text and dots out left to right; for a language that reads
/// right to left the children are mirrored, so the dots follow the text's reading end.
class NowLoading : public eng::Component {
  ENG_COMPONENT(NowLoading, eng::Component)
 public:
  /// The main scene that replaces the loading scene.
  static constexpr const char* kMainScene = "Scenes/title";
  /// Seconds the loading screen stays before the main scene may take over.
  static constexpr float kHoldSeconds = 4.f;
  /// Seconds per dot phase.
  static constexpr float kDotSeconds = 0.6f;

  eng::ObjectRef m_NLDot1Obj;
  eng::ObjectRef m_NLDot2Obj;
  eng::ObjectRef m_NLDot3Obj;
  /// Seconds since the last phase change.
  float m_Timer = 0;
  /// Number of dots shown after the last change, 0..3; the next change shows one more
  /// dot, or none after three.
  int m_AnimePhase = 0;

  void OnCreate() override;
  void Start() override;
  /// Grows the timer; at 0.6 s advances the phase and restarts the timer at 0.
  void Update(float dt) override;

 private:
  void AdvancePhase();
};

}  // namespace game
