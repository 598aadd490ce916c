/*
 * Registers the two colour lists with their content field and gives both one range-checked lookup.
 */
#include "game/room/ShikakeIroAwaseColor.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"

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

eng::Color ColorAt(const std::vector<eng::Color>& list, int index, const eng::Component& owner) {
  // The size is cast to int so that a negative index is compared as a signed number. With 6
  // entries, index 6 is logged and gives white, which keeps the lock usable.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    eng::log::Error("{}: {}.m_Color has no entry {} (it has {})", owner.object().Path(), owner.type().name, index,
                    list.size());
    return {1, 1, 1, 1};
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace game
