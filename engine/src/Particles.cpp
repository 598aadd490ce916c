/*
 * Simulates a simple particle emitter. Play resets the clock, emits a burst and turns ticking on;
 * Update then moves and ages the particles, removes expired ones, emits new ones, and turns
 * ticking off once the system is no longer alive. Particles are stored in world space, so moving
 * the object does not drag along those already emitted.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Fields.h"
#include "engine/Object.h"

namespace eng {

const TypeInfo& ParticleSystem::StaticType() {
  static const TypeInfo t = MakeType<ParticleSystem>(
      "ParticleSystem", {},
      {ENG_FIELD(ParticleSystem, m_Duration), ENG_FIELD(ParticleSystem, m_Loop),
       ENG_FIELD(ParticleSystem, m_EmissionRate), ENG_FIELD(ParticleSystem, m_Burst),
       ENG_FIELD(ParticleSystem, m_Lifetime), ENG_FIELD(ParticleSystem, m_StartSpeed),
       ENG_FIELD(ParticleSystem, m_SpreadAngle), ENG_FIELD(ParticleSystem, m_Gravity),
       ENG_FIELD(ParticleSystem, m_StartSize), ENG_FIELD(ParticleSystem, m_EndSize),
       ENG_FIELD(ParticleSystem, m_StartColor), ENG_FIELD(ParticleSystem, m_EndColor),
       ENG_FIELD(ParticleSystem, m_PlayOnAwake), ENG_FIELD(ParticleSystem, m_MaxParticles)});
  return t;
}

void ParticleSystem::OnEnable() {
  if (m_PlayOnAwake) Play();
}

// Living particles are kept, so calling this again adds another burst, up to m_MaxParticles.
void ParticleSystem::Play() {
  emitting_ = true;
  elapsed_ = 0;
  emitCarry_ = 0;
  Emit(m_Burst);
  SetTicking(true);
}

// Living particles play out because ticking stays on; Clear removes them at once.
void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
  emitting_ = false;
  particles_.clear();
  SetTicking(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (IsAliveSelf()) return true;
  if (!withChildren) return false;
  std::vector<const Object*> stack{&object()};
  while (!stack.empty()) {
    const Object* o = stack.back();
    stack.pop_back();
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const Component* c = o->component(i);
      // Other systems on this same object count too. The cast relies on the IsA check before it.
      if (c != this && c->type().IsA(StaticType()) && static_cast<const ParticleSystem*>(c)->IsAliveSelf())
        return true;
    }
    for (std::size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
  }
  return false;
}

float ParticleSystem::Random01() {
  // xorshift: cheap, and every system repeats the same show.
  rng_ ^= rng_ << 13;
  // The state must never be zero, since shifts and xors would keep it zero.
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The low 24 bits fit a float exactly, so the result lies in [0, 1) and never reaches 1.
  return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = object().position();
  const Quat rot = object().rotation();
  const float spread = glm::radians(std::clamp(m_SpreadAngle, 0.f, 180.f));
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < m_MaxParticles; ++i) {
    // A direction inside the cone around +Y, uniform over the sphere cap.
    const float cosMax = std::cos(spread);
    // Cap area grows linearly with the cosine, so drawing the cosine evenly avoids crowding at the
    // axis. A spread of 0 gives straight up, 180 the whole sphere.
    const float cosT = 1 - Random01() * (1 - cosMax);
    // Rounding could push the difference slightly below zero, and the root would be NaN.
    const float sinT = std::sqrt(std::max(0.f, 1 - cosT * cosT));
    const float phi = Random01() * glm::two_pi<float>();
    const Vec3 dir = rot * Vec3(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
    particles_.push_back({origin, dir * m_StartSpeed, 0});
  }
}

void ParticleSystem::Update(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += m_Gravity * dt;
    p.position += p.velocity * dt;
  }
  const float life = std::max(m_Lifetime, 1e-3f);
  std::erase_if(particles_, [life](const Particle& p) { return p.age >= life; });
  if (emitting_) {
    elapsed_ += dt;
    emitCarry_ += m_EmissionRate * dt;
    // The fraction carries over: at rate 10 and dt 0.25, 2.5 emits 2, then 2.5 + 0.5 emits 3.
    // Particles refused at the cap are not made up later.
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    if (elapsed_ >= m_Duration) {
      if (m_Loop) {
        // A new loop does not repeat the burst, which comes only from Play.
        elapsed_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
  if (!IsAliveSelf()) SetTicking(false);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  // The same lifetime floor as in Update prevents a division by zero.
  return Lerp(m_StartColor, m_EndColor, std::clamp(p.age / std::max(m_Lifetime, 1e-3f), 0.f, 1.f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / std::max(m_Lifetime, 1e-3f), 0.f, 1.f);
  return m_StartSize + (m_EndSize - m_StartSize) * t;
}

}  // namespace eng
