#include "game/core/Localization.h"

#include <array>

#include "game/core/Const.h"

namespace game {

std::string_view Localization::CodeFor(int language) {
  // Indexed by Const::Language.
  static constexpr std::array<std::string_view, Const::Language::COUNT> kCodes{
      "en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"};
  static_assert(Const::Language::ARABIC == Const::Language::COUNT - 1);
  if (language < 0 || language >= Const::Language::COUNT) return "en";
  return kCodes[static_cast<std::size_t>(language)];
}

}  // namespace game
