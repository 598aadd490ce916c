#include "game/core/ShikakeTables.h"

#include <algorithm>
#include <tuple>

#include "engine/Assert.h"
#include "game/core/ApplicationController.h"

namespace game {

namespace {

using AC = ApplicationController;

// Each row's field must have the row's length: a row edited without its field (or the
// reverse) fails here, not at run time.
#define OBS_SHIKAKE_CHECK(name, ...)                                                       \
  static_assert(std::tuple_size_v<decltype(AC::name)> == kShikakeTables[static_cast<int>(ShikakeTable::name)].length, \
                #name " has the length of its row");
OBS_SHIKAKE_TABLES(OBS_SHIKAKE_CHECK)
#undef OBS_SHIKAKE_CHECK

constexpr std::array<std::span<int> (*)(), kShikakeTableCount> kEntries{{
#define OBS_SHIKAKE_SPAN(name, ...) [] { return std::span<int>(AC::name); },
    OBS_SHIKAKE_TABLES(OBS_SHIKAKE_SPAN)
#undef OBS_SHIKAKE_SPAN
}};

}  // namespace

std::span<int> ShikakeTableEntries(ShikakeTable table) {
  const auto i = static_cast<std::size_t>(table);
  ENG_ASSERT(i < kShikakeTableCount, "no such lock table");
  return kEntries[i]();
}

void ResetShikakeTables() {
  for (std::size_t i = 0; i < kShikakeTableCount; ++i) {
    const ShikakeTableInfo& row = kShikakeTables[i];
    std::span<int> live = kEntries[i]();
    std::copy_n(row.start.begin(), row.length, live.begin());
  }
}

}  // namespace game
