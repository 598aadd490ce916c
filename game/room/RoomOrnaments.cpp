/*
 * Gives small room objects their own behaviour, so no controller has to drive them. Each
 * StaticType registers its class once, on first call, with the fields and messages the engine may
 * reach by name. The star and the earth move in tick callbacks that are switched on and off with
 * the component. The two tap areas turn a tap into a numbered message. The two effect components
 * start a wait on every "OnSpawned" and finally hand their object back to the "Effect" pool.
 */
#include "game/room/RoomOrnaments.h"

#include "engine/EffectPool.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/World.h"

namespace game {

const eng::TypeInfo& starKazari::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<starKazari>("starKazari");
  return t;
}

void starKazari::Update(float) {
  // Multiplying on the right turns about the object's own y axis, even when it is tilted. With dt
  // unused, 60 frames a second give 30° per second, and 30 frames give 15°.
  object().SetLocalRotation(object().localRotation() *
                            glm::angleAxis(glm::radians(kStepDegrees), eng::Vec3{0, 1, 0}));
}

const eng::TypeInfo& EscapeEarth::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<EscapeEarth>("EscapeEarth");
  return t;
}

void EscapeEarth::OnEnable() {
  m_OnMove = false;
  object().SetLocalPosition({kStartX, kStartY, kStartZ});
  // A new showing starts a new wait; the wait of an earlier showing must not start
  // this drift early.
  const int showing = ++m_Showing;
  Invoke(kWait, [this, showing] {
    // Example: shown (1), hidden (2), shown again (3). The first wait still holds 1, no longer
    // matches, and does nothing.
    if (showing == m_Showing && isEnabled()) m_OnMove = true;
  });
  SetTicking(true);
}

void EscapeEarth::OnDisable() {
  // Hiding also outdates a pending wait, so it can't start the drift afterwards.
  ++m_Showing;
  SetTicking(false);
}

void EscapeEarth::FixedUpdate(float) {
  if (!m_OnMove) return;
  eng::Vec3 p = object().localPosition();
  p.x -= kStep;
  object().SetLocalPosition(p);
  // Covers about 8.94 units, so roughly 8,940 fixed steps, or about three minutes at 50 steps a
  // second. The object then stays where it is until shown again.
  if (p.x < kStopX) m_OnMove = false;
}

const eng::TypeInfo& TamaPuzzleButton::StaticType() {
  using T = TamaPuzzleButton;
  static const eng::TypeInfo t =
      eng::MakeType<T>("TamaPuzzleButton", {}, {ENG_FIELD(T, m_ButtonNo), ENG_FIELD(T, m_SendObj)});
  return t;
}

void TamaPuzzleButton::OnTap() { SendTo(m_SendObj.get(), "OnPuzzleButton", eng::Arg(m_ButtonNo)); }

const eng::TypeInfo& ToriNekoButton::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<ToriNekoButton>("ToriNekoButton", {}, {ENG_FIELD(ToriNekoButton, m_ButtonNo)});
  return t;
}

void ToriNekoButton::OnTap() { SendTo(object().parent(), "OnToriNekoButton", eng::Arg(m_ButtonNo)); }

const eng::TypeInfo& FX_AutoDespawn::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<FX_AutoDespawn>("FX_AutoDespawn", {ENG_MSG(FX_AutoDespawn, OnSpawned)});
  return t;
}

void FX_AutoDespawn::OnSpawned() {
  // Pooled objects are reused; a watch left from the previous hand-out could otherwise return the
  // effect in the middle of the new one.
  StopAllSequences();
  StartSequence(Watch());
}

eng::Task FX_AutoDespawn::Watch() {
  for (;;) {
    co_await eng::Seconds(kCheckEvery);
    auto* ps = object().GetComponentInChildren<eng::ParticleSystem>();
    // An effect without a particle system leaves at the first check, after 0.5 s. One whose
    // particles end at 1.2 s leaves at 1.5 s.
    if (!ps || !ps->IsAlive(true)) break;
  }
  eng::EffectPool::Of(world(), "Effect").Despawn(&object());
}

const eng::TypeInfo& FX_TimeDespawn::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<FX_TimeDespawn>(
      "FX_TimeDespawn", {ENG_MSG(FX_TimeDespawn, OnSpawned)}, {ENG_FIELD(FX_TimeDespawn, m_DespawnTime)});
  return t;
}

void FX_TimeDespawn::OnSpawned() {
  StopAllSequences();
  Invoke(m_DespawnTime, [this] { eng::EffectPool::Of(world(), "Effect").Despawn(&object()); });
}

}  // namespace game
