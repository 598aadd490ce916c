#pragma once

#include "engine/Ref.h"
#include "game/navigation/ScreenController.h"

namespace game {

/// Shared part of three neighbouring screens whose tap areas lead to each other: the
/// tap areas are hidden while the camera moves and shown once it has arrived, so a
/// neighbour can only be tapped from a still view. On the 3:4 and 41:59 screen classes
/// the arrows sit lower, at local (0, -120, 0).
class NeighbourScreenController : public ScreenController {
  ENG_COMPONENT(NeighbourScreenController, ScreenController)
 public:
  void Start() override;
  void MoveEndProc() override;

 protected:
  virtual void SetNeighboursActive(bool on) = 0;
  virtual void PlaceArrows() = 0;
};

/// The left one of the three: one tap area to the middle screen and one arrow.
class Screen252 : public NeighbourScreenController {
  ENG_COMPONENT(Screen252, NeighbourScreenController)
 public:
  eng::ObjectRef m_ScreenButton253Obj;
  eng::ObjectRef m_ArrowObj;

 protected:
  void SetNeighboursActive(bool on) override;
  void PlaceArrows() override;
};

/// The middle one: tap areas to both neighbours and two arrows.
class Screen253 : public NeighbourScreenController {
  ENG_COMPONENT(Screen253, NeighbourScreenController)
 public:
  eng::ObjectRef m_ScreenButton252Obj, m_ScreenButton254Obj;
  eng::ObjectRef m_LeftArrowObj, m_RightArrowObj;

 protected:
  void SetNeighboursActive(bool on) override;
  void PlaceArrows() override;
};

/// The right one: as the left one.
class Screen254 : public NeighbourScreenController {
  ENG_COMPONENT(Screen254, NeighbourScreenController)
 public:
  eng::ObjectRef m_ScreenButton253Obj;
  eng::ObjectRef m_ArrowObj;

 protected:
  void SetNeighboursActive(bool on) override;
  void PlaceArrows() override;
};

}  // namespace game
