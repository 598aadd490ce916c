#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/hints/HintBase.h"

namespace game {

/// Hint 27: pages 0 and 2 hide the projector's picture, page 3 projects the planets.
class Hint27 : public HintBase {
  ENG_COMPONENT(Hint27, HintBase)
 public:
  void SetObjectState() override;
};

/// Hint 28: page 3 projects the planets and shows the hinted planet.
class Hint28 : public HintBase {
  ENG_COMPONENT(Hint28, HintBase)
 public:
  void SetObjectState() override;
};

/// Hint 39: its views follow the floor the elevator stands on rather than m_ScreenNo:
/// on the first floor screen 265, then 285 for every later page; elsewhere 430, then 440.
class Hint39 : public HintBase {
  ENG_COMPONENT(Hint39, HintBase)
 public:
  void SetCameraPos() override;
};

/// Hint 40: the same views as hint 39.
class Hint40 : public Hint39 {
  ENG_COMPONENT(Hint40, Hint39)
};

/// Hint 41: while open, the elevator stands at its display position; on close it goes
/// back to wherever it was.
class Hint41 : public HintBase {
  ENG_COMPONENT(Hint41, HintBase)
 public:
  /// Local position of the elevator for this hint's views.
  static constexpr eng::Vec3 kDisplayPos{0, 0.996482f, -5.060532f};
  eng::ObjectRef m_ElevatorObj;
  eng::Vec3 m_ElevatorPosBK{0, 0, 0};

  std::vector<std::string> RoomPieces() const override;
  void BackUpGameObjectState() override;
  void RestoreGameObject() override;
};

/// Hint 45: page 2 hides the projector's picture, page 3 projects the constellations.
class Hint45 : public HintBase {
  ENG_COMPONENT(Hint45, HintBase)
 public:
  void SetObjectState() override;
};

}  // namespace game
