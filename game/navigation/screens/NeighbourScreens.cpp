/*
 * Keeps the tap areas of three adjoining screens hidden until the camera has arrived. The shared
 * base class wraps the start and the end of the move of ScreenController, and each concrete screen
 * only says which objects to toggle and which arrows to lower.
 */
#include "game/navigation/screens/NeighbourScreens.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"

namespace game {

namespace {
constexpr eng::Vec3 kLowArrow{0, -120, 0};
bool LowArrows() { return ApplicationController::onAspect34 || ApplicationController::onAspect4159; }
}  // namespace

const eng::TypeInfo& NeighbourScreenController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<NeighbourScreenController>("NeighbourScreenController");
  return t;
}

void NeighbourScreenController::Start() {
  // Must come before the base start. When the camera jumps, the base start calls MoveEndProc
  // itself, so hiding afterwards would undo the showing and leave the areas hidden.
  SetNeighboursActive(false);
  ScreenController::Start();
}

void NeighbourScreenController::MoveEndProc() {
  ScreenController::MoveEndProc();
  // On the other aspect classes the arrows keep the position they already have. Placing them comes
  // before the tap areas are shown.
  if (LowArrows()) PlaceArrows();
  SetNeighboursActive(true);
}

const eng::TypeInfo& Screen252::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen252>(
      "Screen252", {}, {ENG_FIELD(Screen252, m_ScreenButton253Obj), ENG_FIELD(Screen252, m_ArrowObj)});
  return t;
}
void Screen252::SetNeighboursActive(bool on) { helpers::SetActive(m_ScreenButton253Obj.get(), on); }
void Screen252::PlaceArrows() { helpers::SetLocalPos(m_ArrowObj.get(), kLowArrow); }

const eng::TypeInfo& Screen253::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen253>(
      "Screen253", {},
      {ENG_FIELD(Screen253, m_ScreenButton252Obj), ENG_FIELD(Screen253, m_ScreenButton254Obj),
       ENG_FIELD(Screen253, m_LeftArrowObj), ENG_FIELD(Screen253, m_RightArrowObj)});
  return t;
}
// Both areas switch together, so neither neighbour can be tapped ahead of the other.
void Screen253::SetNeighboursActive(bool on) {
  helpers::SetActive(m_ScreenButton252Obj.get(), on);
  helpers::SetActive(m_ScreenButton254Obj.get(), on);
}
void Screen253::PlaceArrows() {
  helpers::SetLocalPos(m_LeftArrowObj.get(), kLowArrow);
  helpers::SetLocalPos(m_RightArrowObj.get(), kLowArrow);
}

const eng::TypeInfo& Screen254::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen254>(
      "Screen254", {}, {ENG_FIELD(Screen254, m_ScreenButton253Obj), ENG_FIELD(Screen254, m_ArrowObj)});
  return t;
}
void Screen254::SetNeighboursActive(bool on) { helpers::SetActive(m_ScreenButton253Obj.get(), on); }
void Screen254::PlaceArrows() { helpers::SetLocalPos(m_ArrowObj.get(), kLowArrow); }

}  // namespace game
