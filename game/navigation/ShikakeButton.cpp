/*
 * Shifts the visual part while the pointer is down and puts it back at the local origin, not at a
 * remembered position.
 */
#include "game/navigation/ShikakeButton.h"

#include "engine/Fields.h"
#include "game/core/GameHelpers.h"

namespace game {

const eng::TypeInfo& ShikakeButton::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ShikakeButton>("ShikakeButton", {}, {ENG_FIELD(ShikakeButton, m_Obj)});
  return t;
}

void ShikakeButton::OnPress() { helpers::SetLocalPos(m_Obj.get(), {2, -2, 0}); }

void ShikakeButton::OnRelease() { helpers::SetLocalPos(m_Obj.get(), {0, 0, 0}); }

}  // namespace game
