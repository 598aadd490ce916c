/*
 * Registers the three-digit wheel lock, its three buttons and its answer; the wheels themselves
 * work through ShikakeWheels.
 */
#include "engine/Fields.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeSuji3::StaticType() {
  using S = UnitShikakeSuji3;
  static const eng::TypeInfo t =
      eng::MakeType<S>("UnitShikakeSuji3", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3)}, {ENG_FIELD(S, m_Ango)});
  return t;
}

}  // namespace game
