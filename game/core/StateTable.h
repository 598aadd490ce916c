#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/Random.h"

namespace game {

/// The process-wide field of ApplicationController called `name`, as text: bools
/// "true"/"false", ints in decimal, floats with up to 6 significant digits,
/// strings as they are. Array fields take `index` (0-based); an array read without
/// an index gives every entry joined with ',' ("1,0,3"). nullopt for an unknown
/// name, an index out of range, or an index on a field that is no array.
/// Besides the fields, "languageCode" reads the localisation's current code.
std::optional<std::string> ReadStateField(std::string_view name, std::optional<int> index);

/// The value of a Const::ItemInfo member by its name ("GET_ITEM" -> 1), or nullopt.
std::optional<int> ItemInfoCode(std::string_view memberName);

}  // namespace game
