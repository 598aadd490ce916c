#include "engine/Fields.h"
#include "game/core/ApplicationController.h"
#include "game/gimmicks/WheelLocks.h"

namespace game {

const eng::TypeInfo& ShikakeZukeiTsuki::StaticType() {
  using S = ShikakeZukeiTsuki;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "ShikakeZukeiTsuki",
      {ENG_MSG(S, OnButton1), ENG_MSG(S, OnButton2), ENG_MSG(S, OnButton3), ENG_MSG(S, OnButton4)},
      {ENG_FIELD(S, m_ZukeiSprite)});
  return t;
}

// The moon riddle is read at OK, not at set-up: a new game draws it afresh.
bool ShikakeZukeiTsuki::CheckAnswer() const {
  const auto table = Table(ShikakeTable::shikakeZukei4Pass);
  for (std::size_t k = 0; k < 4; ++k)
    if (table[k] != ApplicationController::riddleMoon[k]) return false;
  return true;
}

}  // namespace game
