#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace game {

/// The spinning star ornament: turns 0.5° about its own y axis every frame (a fixed
/// step per frame, so its speed follows the frame rate).
class starKazari : public eng::Component {
  ENG_COMPONENT(starKazari, eng::Component)
 public:
  static constexpr float kStepDegrees = 0.5f;
  void OnEnable() override { SetTicking(true); }
  void OnDisable() override { SetTicking(false); }
  void Update(float dt) override;
};

/// The earth drifting past the last view: each time it is shown it starts again at its
/// start position and, after 3 s, drifts 0.001 to the left per fixed step until x < -18.
class EscapeEarth : public eng::Component {
  ENG_COMPONENT(EscapeEarth, eng::Component)
 public:
  bool m_OnMove = false;
  static constexpr float kStartX = -9.062001f, kStartY = 1.584065f, kStartZ = 0.717f;
  static constexpr float kStep = 0.001f, kStopX = -18.f, kWait = 3.f;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate(float dt) override;

 private:
  int m_Showing = 0;
};

/// A tap area that forwards its number: "OnPuzzleButton" (m_ButtonNo) to m_SendObj.
class TamaPuzzleButton : public eng::Component {
  ENG_COMPONENT(TamaPuzzleButton, eng::Component)
 public:
  int m_ButtonNo = 0;
  eng::ObjectRef m_SendObj;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override;
};

/// A tap area that forwards its number: "OnToriNekoButton" (m_ButtonNo) to its parent.
class ToriNekoButton : public eng::Component {
  ENG_COMPONENT(ToriNekoButton, eng::Component)
 public:
  int m_ButtonNo = 0;
  bool ReceivesTaps() const override { return true; }
  void OnTap() override;
};

/// An effect from the pool "Effect" that goes back to it once its particles are all
/// gone: checked every 0.5 s from 0.5 s after each hand-out ("OnSpawned").
class FX_AutoDespawn : public eng::Component {
  ENG_COMPONENT(FX_AutoDespawn, eng::Component)
 public:
  static constexpr float kCheckEvery = 0.5f;
  void OnSpawned();

 private:
  eng::Task Watch();
};

/// An effect from the pool "Effect" that goes back to it m_DespawnTime seconds after
/// each hand-out ("OnSpawned").
class FX_TimeDespawn : public eng::Component {
  ENG_COMPONENT(FX_TimeDespawn, eng::Component)
 public:
  float m_DespawnTime = 1;
  void OnSpawned();
};

}  // namespace game
