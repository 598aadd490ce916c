/*
 * Registers the six-button colour lock and fetches the colour list it works with from the room, so
 * the list is not a setting of the lock itself.
 */
#include "engine/Fields.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/gimmicks/ColourLocks.h"

namespace game {

const eng::TypeInfo& UnitShikakeIroAwase6::StaticType() {
  using S = UnitShikakeIroAwase6;
  static const eng::TypeInfo t =
      eng::MakeType<S>("UnitShikakeIroAwase6", {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4), ENG_MSG(S, OnButton5), ENG_MSG(S, OnButton6)}, {ENG_FIELD(S, m_Button1Pass), ENG_FIELD(S, m_Button2Pass), ENG_FIELD(S, m_Button3Pass), ENG_FIELD(S, m_Button4Pass), ENG_FIELD(S, m_Button5Pass), ENG_FIELD(S, m_Button6Pass), ENG_FIELD(S, m_Kaito)});
  return t;
}

// Gives nullptr when the room or its colour component is absent. The pointer leads into that
// component's own vector, so it must not outlive the component.
const std::vector<eng::Color>* UnitShikakeIroAwase6::Colours() const {
  eng::Object* room = world().bus().FindByTag("RoomController");
  const auto* list = room ? room->GetComponent<ShikakeIroAwaseColor>() : nullptr;
  return list ? &list->m_Color : nullptr;
}

}  // namespace game
