#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The lock entries that live in ApplicationController (one table per kind of lock):
// one row each, name, length and the values a room set-up puts back. A row with no
// values starts at all 0; a row with values must give exactly one per entry (checked
// at compile time below). Adding a kind's table is adding its row here: the field,
// its reset, its runner name and the tests' list all come from this one list.
//
//   OBS_SHIKAKE_TABLE(name, length, start values...)
#define OBS_SHIKAKE_TABLES(OBS_SHIKAKE_TABLE)                         \
  OBS_SHIKAKE_TABLE(shikakeDial3Pass, 3)                              \
  OBS_SHIKAKE_TABLE(shikakeDial4Pass, 4)                              \
  OBS_SHIKAKE_TABLE(shikakeDial5Pass, 5)                              \
  OBS_SHIKAKE_TABLE(shikakeSuji3Pass, 3)                              \
  OBS_SHIKAKE_TABLE(shikakeSuji4Pass, 4)                              \
  OBS_SHIKAKE_TABLE(shikakeSuji5Pass, 5)                              \
  OBS_SHIKAKE_TABLE(shikakeSuji6Pass, 6)                              \
  OBS_SHIKAKE_TABLE(shikakeMoji4Pass, 4)                              \
  OBS_SHIKAKE_TABLE(shikakeMoji5Pass, 5)                              \
  OBS_SHIKAKE_TABLE(shikakeRomanSuji4Pass, 4)                         \
  OBS_SHIKAKE_TABLE(shikakeZukei3Pass, 3)                             \
  OBS_SHIKAKE_TABLE(shikakeZukei4Pass, 4)                             \
  OBS_SHIKAKE_TABLE(shikakeZukei2x2Pass, 4)                           \
  OBS_SHIKAKE_TABLE(shikakeNarabikae4Pass, 4, 2, 3, 1, 0)             \
  OBS_SHIKAKE_TABLE(shikakeNarabikae5Pass, 5, 4, 2, 0, 1, 3)          \
  OBS_SHIKAKE_TABLE(shikakeToggle5Pass, 5)                            \
  OBS_SHIKAKE_TABLE(shikakeTokei2Pass, 2)                             \
  OBS_SHIKAKE_TABLE(shikakeSwitch5Pass, 5)                            \
  OBS_SHIKAKE_TABLE(shikakeTakasa4Pass, 4)                            \
  OBS_SHIKAKE_TABLE(shikakeSoroban5x3Pass, 3)                         \
  /* eleven cells; cell 7 empty and tile 6 off the board */           \
  OBS_SHIKAKE_TABLE(shikakePicturePuzzle3x4Pass, 11, 7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4) \
  OBS_SHIKAKE_TABLE(shikakeIroAwase3Pass, 3)                          \
  OBS_SHIKAKE_TABLE(shikakeIroAwase6Pass, 6)

namespace game {

/// One name per lock-entry table, in row order; Count is the number of tables.
enum class ShikakeTable : int {
#define OBS_SHIKAKE_ENUM(name, ...) name,
  OBS_SHIKAKE_TABLES(OBS_SHIKAKE_ENUM)
#undef OBS_SHIKAKE_ENUM
      Count
};

inline constexpr std::size_t kShikakeTableCount = static_cast<std::size_t>(ShikakeTable::Count);
/// Longest table (the picture puzzle's eleven cells).
inline constexpr std::size_t kShikakeTableMaxLength = 11;

/// What a room set-up puts into one table.
struct ShikakeTableInfo {
  std::string_view name;
  std::size_t length;
  /// Start values; only the first `length` count. All 0 for most kinds.
  std::array<int, kShikakeTableMaxLength> start;
};

namespace detail {
template <std::size_t Length, typename... V>
constexpr ShikakeTableInfo ShikakeRow(std::string_view name, V... values) {
  static_assert(sizeof...(V) == 0 || sizeof...(V) == Length,
                "a lock table row gives no start values or exactly one per entry");
  static_assert(Length >= 1 && Length <= kShikakeTableMaxLength, "lock table length out of range");
  return ShikakeTableInfo{name, Length, {values...}};
}
}  // namespace detail

/// Every table's row, indexed by ShikakeTable.
inline constexpr std::array<ShikakeTableInfo, kShikakeTableCount> kShikakeTables{{
#define OBS_SHIKAKE_INFO(name, length, ...) detail::ShikakeRow<length>(#name __VA_OPT__(, ) __VA_ARGS__),
    OBS_SHIKAKE_TABLES(OBS_SHIKAKE_INFO)
#undef OBS_SHIKAKE_INFO
}};
static_assert(kShikakeTables.size() == kShikakeTableCount, "one row per lock table");

/// The live entries of one table (a view on the ApplicationController field).
std::span<int> ShikakeTableEntries(ShikakeTable table);
/// Puts every table back to its start values (the room set-up).
void ResetShikakeTables();

}  // namespace game
