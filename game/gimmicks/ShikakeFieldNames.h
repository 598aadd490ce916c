#pragma once

// Member names of the gimmicks' enumerations as content writes them; included by the
// .cpp files that bind such a setting.

#include "engine/Fields.h"
#include "game/gimmicks/UnitShikake.h"

namespace eng {
template <>
struct EnumNames<game::ShikakeAxis> {
  static constexpr std::pair<const char*, game::ShikakeAxis> items[] = {
      {"x", game::ShikakeAxis::x}, {"y", game::ShikakeAxis::y}, {"z", game::ShikakeAxis::z}};
};
template <>
struct EnumNames<game::Hoko> {
  static constexpr std::pair<const char*, game::Hoko> items[] = {
      {"forward", game::Hoko::forward}, {"back", game::Hoko::back}, {"right", game::Hoko::right},
      {"left", game::Hoko::left},       {"up", game::Hoko::up},     {"down", game::Hoko::down}};
};
}  // namespace eng
