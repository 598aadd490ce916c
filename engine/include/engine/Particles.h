#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

/// A small particle emitter: points that live `m_Lifetime` seconds, fly from the
/// object's position with a random direction, and blend their colour and size from
/// start to end over their life. Ticks only while it plays or has live particles.
class ParticleSystem : public Component {
  ENG_COMPONENT(ParticleSystem, Component)
 public:
  /// Seconds of emission; with m_Loop it starts again at the end.
  float m_Duration = 1;
  bool m_Loop = false;
  /// Particles per second while emitting.
  float m_EmissionRate = 10;
  /// Particles emitted at once when play starts.
  int m_Burst = 0;
  /// Seconds each particle lives.
  float m_Lifetime = 1;
  /// Scene units per second.
  float m_StartSpeed = 1;
  /// Half-angle in degrees of the emission cone around the object's +Y (180 = all round).
  float m_SpreadAngle = 180;
  /// Added to the velocity each second (scene units per second squared).
  Vec3 m_Gravity{0, 0, 0};
  /// Diameters in scene units.
  float m_StartSize = 0.1f;
  float m_EndSize = 0.1f;
  Color m_StartColor{1, 1, 1, 1};
  Color m_EndColor{1, 1, 1, 0};
  bool m_PlayOnAwake = true;
  /// Upper bound of live particles; emission pauses at it.
  int m_MaxParticles = 200;

  struct Particle {
    Vec3 position;  ///< world space
    Vec3 velocity;
    float age = 0;
  };

  void Play();
  /// Stops emitting; live particles finish their lives.
  void Stop();
  /// Removes every live particle and stops.
  void Clear();
  bool isEmitting() const { return emitting_; }
  /// True while emitting or any particle lives.
  bool IsAliveSelf() const { return emitting_ || !particles_.empty(); }
  /// True while this system or any system below its object is alive.
  bool IsAlive(bool withChildren = true) const;
  const std::vector<Particle>& particles() const { return particles_; }
  /// Colour and size of a particle at its age, for drawing.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void OnEnable() override;
  void Update(float dt) override;

 private:
  void Emit(int count);
  float Random01();
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  float emitCarry_ = 0;
  std::uint32_t rng_ = 0x1234567u;
};

}  // namespace eng
