/*
 * Registers the two colour list components by name, each with m_Color as its one bound setting;
 * the type record is built on the first call and then reused.
 */
#include "engine/Fields.h"
#include "game/gimmicks/ColourLocks.h"

namespace game {

const eng::TypeInfo& ShikakeIroAwaseColor::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<ShikakeIroAwaseColor>("ShikakeIroAwaseColor", {}, {ENG_FIELD(ShikakeIroAwaseColor, m_Color)});
  return t;
}

const eng::TypeInfo& ShikakeIroAwaseColor3::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<ShikakeIroAwaseColor3>("ShikakeIroAwaseColor3", {}, {ENG_FIELD(ShikakeIroAwaseColor3, m_Color)});
  return t;
}

}  // namespace game
