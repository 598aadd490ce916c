#pragma once

// Small rules shared by the state locks (switches, toggles, heights, columns, abacus).

#include <span>
#include <vector>

namespace game::statelock {

/// OK of the state kinds: the first `n` table entries against the answer.
inline bool Matches(std::span<const int> table, const std::vector<int>& answer, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k)
    if (k >= answer.size() || table[k] != answer[k]) return false;
  return true;
}

/// Next state of a four-state piece: 0 after 3 (or past it).
inline int NextOfFour(int v) { return v + 1 > 3 ? 0 : v + 1; }

}  // namespace game::statelock
