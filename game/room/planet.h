#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace game {

/// The projected solar system (tag "Planet"): four planets orbiting the sun at their
/// own speeds while shown; on a hint each runs at 100°/s to its marked angle and stops.
/// Messages: DispHintPlanet, TurnPlanet.
class planet : public eng::Component {
  ENG_COMPONENT(planet, eng::Component)
 public:
  eng::ObjectRef m_SunObj, m_VenusObj, m_EarthObj, m_JupiterObj, m_NeptuneObj;
  /// Start poses (local position, Euler degrees), taken every time the model is shown.
  eng::Vec3 m_VenusStartPos{0.1357786f, 10, 0.7040291f};
  eng::Vec3 m_VenusStartRotate{-90, 0, 10.917f};
  eng::Vec3 m_EarthStartPos{1.205465f, 10, 0.494628f};
  eng::Vec3 m_EarthStartRotate{-90, 0, 67.691f};
  eng::Vec3 m_JupiterStartPos{-1.326062f, 10, -2.061304f};
  eng::Vec3 m_JupiterStartRotate{-90, 0, -147.246f};
  eng::Vec3 m_NeptuneStartPos{-1.155308f, 10, 3.704007f};
  eng::Vec3 m_NeptuneStartRotate{-90, 0, -17.323f};

  bool m_OnTurn = true;
  bool m_OnHintVenus = false, m_OnHintEarth = false, m_OnHintJupiter = false, m_OnHintNeptune = false;

  /// Orbit speeds, degrees per second, and the hint run's speed.
  static constexpr float kVenusSpeed = 83, kEarthSpeed = 20, kJupiterSpeed = 1.7f, kNeptuneSpeed = 0.2f;
  static constexpr float kHintSpeed = 100;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

  void TurnPlanet();
  void DispHintPlanet();

 private:
  /// Turns `obj` about the sun's world position, about the downward axis.
  void Orbit(eng::Object* obj, float degrees) const;
  /// One hint run step; returns false once the planet has reached [lo, hi] and stopped.
  bool HintStep(eng::Object* obj, float dt, float lo, float hi) const;
};

}  // namespace game
