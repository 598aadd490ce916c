/*
 * Moves the projected planets around the sun, in one of two ways chosen by flags that Update reads
 * each frame. TurnPlanet selects steady orbiting; DispHintPlanet stops it and either starts a run
 * to the marked angles or, once the hint event is set, places the planets there directly. Both
 * ways of moving use Orbit, so a planet keeps its distance from the sun.
 */
#include "game/room/planet.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"

namespace game {

namespace {
using story::kPlanetHintEvent;

void Place(eng::Object* o, const eng::Vec3& pos, const eng::Vec3& rot) {
  if (!o) return;
  o->SetLocalPosition(pos);
  o->SetLocalEulerAngles(rot);
}
}  // namespace

const eng::TypeInfo& planet::StaticType() {
  using P = planet;
  static const eng::TypeInfo t = eng::MakeType<P>(
      "planet", {ENG_MSG(P, DispHintPlanet), ENG_MSG(P, TurnPlanet)},
      {ENG_FIELD(P, m_SunObj), ENG_FIELD(P, m_VenusObj), ENG_FIELD(P, m_EarthObj), ENG_FIELD(P, m_JupiterObj),
       ENG_FIELD(P, m_NeptuneObj), ENG_FIELD(P, m_VenusStartPos), ENG_FIELD(P, m_VenusStartRotate),
       ENG_FIELD(P, m_EarthStartPos), ENG_FIELD(P, m_EarthStartRotate), ENG_FIELD(P, m_JupiterStartPos),
       ENG_FIELD(P, m_JupiterStartRotate), ENG_FIELD(P, m_NeptuneStartPos), ENG_FIELD(P, m_NeptuneStartRotate)});
  return t;
}

void planet::OnEnable() {
  Place(m_VenusObj.get(), m_VenusStartPos, m_VenusStartRotate);
  Place(m_EarthObj.get(), m_EarthStartPos, m_EarthStartRotate);
  Place(m_JupiterObj.get(), m_JupiterStartPos, m_JupiterStartRotate);
  Place(m_NeptuneObj.get(), m_NeptuneStartPos, m_NeptuneStartRotate);
  m_OnTurn = true;
  m_OnHintVenus = m_OnHintEarth = m_OnHintJupiter = m_OnHintNeptune = false;
  SetTicking(true);
}

void planet::OnDisable() { SetTicking(false); }

void planet::Orbit(eng::Object* obj, float degrees) const {
  eng::Object* sun = m_SunObj.get();
  if (!obj || !sun) return;
  const eng::Vec3 c = sun->position();
  // Venus at 83 degrees per second turns about 1.38 degrees in a 1/60 s frame.
  const eng::Quat r = glm::angleAxis(glm::radians(degrees), eng::Vec3{0, -1, 0});
  obj->SetPosition(c + r * (obj->position() - c));
  // Normalising keeps rounding errors from building up over thousands of small turns.
  obj->SetRotation(glm::normalize(r * obj->rotation()));
}

bool planet::HintStep(eng::Object* obj, float dt, float lo, float hi) const {
  if (!obj) return false;
  Orbit(obj, dt * kHintSpeed);
  const float y = obj->localEulerAngles().y;
  // The planet stops inside a window, not at an exact angle. The windows are 4 degrees wide and a
  // 1/60 s frame turns 1.67 degrees, so such a frame cannot step over one.
  return !(y >= lo && y <= hi);
}

void planet::Update(float dt) {
  if (m_OnTurn) {
    Orbit(m_VenusObj.get(), dt * kVenusSpeed);
    Orbit(m_EarthObj.get(), dt * kEarthSpeed);
    Orbit(m_JupiterObj.get(), dt * kJupiterSpeed);
    Orbit(m_NeptuneObj.get(), dt * kNeptuneSpeed);
  }
  // Each planet has its own flag, so one that has arrived stands still while the others run on.
  if (m_OnHintVenus) m_OnHintVenus = HintStep(m_VenusObj.get(), dt, 268, 272);
  if (m_OnHintEarth) m_OnHintEarth = HintStep(m_EarthObj.get(), dt, 133, 137);
  if (m_OnHintJupiter) m_OnHintJupiter = HintStep(m_JupiterObj.get(), dt, 88, 92);
  if (m_OnHintNeptune) m_OnHintNeptune = HintStep(m_NeptuneObj.get(), dt, 313, 317);
}

void planet::TurnPlanet() {
  m_OnTurn = true;
  // A hint flag left on would turn its planet twice per frame. The planets go on from where they
  // stand, not from their start poses.
  m_OnHintVenus = m_OnHintEarth = m_OnHintJupiter = m_OnHintNeptune = false;
}

void planet::DispHintPlanet() {
  m_OnTurn = false;
  if (!ApplicationController::eventInfo[kPlanetHintEvent]) {
    // The event is saved as the run starts, so with it set later hints skip the run.
    helpers::SaveEvent(*this, "DispHintPlanet", kPlanetHintEvent);
    m_OnHintVenus = m_OnHintEarth = m_OnHintJupiter = m_OnHintNeptune = true;
    return;
  }
  Place(m_VenusObj.get(), {-0.716985f, 10, 0.004946f}, {-90, 0, -90});
  Place(m_EarthObj.get(), {0.908513f, 10, -0.934025f}, {-90, 0, 135});
  Place(m_JupiterObj.get(), {2.45097f, 10, -0.012458f}, {-90, 0, 90});
  Place(m_NeptuneObj.get(), {-2.671995f, 10, 2.813335f}, {-90, 0, -43.5f});
}

}  // namespace game
