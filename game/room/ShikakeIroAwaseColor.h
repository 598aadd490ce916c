#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

/// The colour list of the six-button colour locks, on the room root: each tap gives a
/// button the next entry. The room set-up paints a solved lock with entries up to 6,
/// so content gives at least 7 colours.
class ShikakeIroAwaseColor : public eng::Component {
  ENG_COMPONENT(ShikakeIroAwaseColor, eng::Component)
 public:
  /// 8-bit colours in content; created with 6 entries.
  std::vector<eng::Color> m_Color{6, eng::Color{1, 1, 1, 1}};
};

/// The colour list of the three-button colour locks; at least 4 colours (the set-up
/// paints with entries up to 3).
class ShikakeIroAwaseColor3 : public eng::Component {
  ENG_COMPONENT(ShikakeIroAwaseColor3, eng::Component)
 public:
  std::vector<eng::Color> m_Color{3, eng::Color{1, 1, 1, 1}};
};

/// Entry `index` of a colour list; an index outside the list is logged with the
/// list's object and gives white.
eng::Color ColorAt(const std::vector<eng::Color>& list, int index, const eng::Component& owner);

}  // namespace game
