#pragma once

#include <array>
#include <string>
#include <vector>

namespace eng {
class SaveStore;
}

namespace game::solver {

/// What a saved game holds of the player's progress: event flags, item states, the
/// items in the bar and the constellation case. Selection and zoom are views, not
/// progress (a selected or zoomed item counts as held), and the bar is a set: the
/// order of the slots only places the cells.
struct ProgressState {
  std::array<bool, 100> flags{};
  std::array<int, 30> items{};
  /// Items in the bar, ascending.
  std::vector<int> held;
  std::array<int, 5> seiza{};

  /// The live game's state (ApplicationController's fields), in this canonical form.
  static ProgressState FromGame();
  /// A string that is equal exactly for equal states.
  std::string Key() const;
  /// Writes the state as the save a continued game loads (slots in ascending order).
  void WriteTo(eng::SaveStore& store) const;
  /// True when the game has been cleared (event 0).
  bool cleared() const { return flags[0]; }

  /// What a move changed from `before` to this state.
  struct Change {
    std::vector<int> flagsSet, flagsCleared;
    /// (item, new state) for every item whose state changed.
    std::vector<std::pair<int, int>> items;
    /// (place, block) for every place of the case that changed.
    std::vector<std::pair<int, int>> seiza;
    /// Only flags set and items found (no item left the bar, nothing put back):
    /// such a move cannot take anything away from another.
    bool additive() const;
    /// "E11 I7:1" style, for reports.
    std::string ToString() const;
  };
  Change Diff(const ProgressState& before) const;
  /// This state with `c` applied on top (flags and item states as `c` sets them;
  /// the bar follows the item states).
  ProgressState With(const Change& c) const;
};

}  // namespace game::solver
