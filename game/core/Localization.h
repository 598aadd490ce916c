#pragma once

#include <string>
#include <string_view>

namespace game {

/// The localisation's current language code ("en", "ja", "zh-CN", ...): the one
/// place the text lookup reads which language to show. Process-wide; "en" at start.
class Localization {
 public:
  /// The code for a Const::Language value: JAPANESE "ja", CHINESE_SIMPLIFIED "zh-CN",
  /// CHINESE_TRADITIONAL "zh-TW", KOREAN "ko", SPANISH "es", GERMAN "de", FRENCH "fr",
  /// RUSSIAN "ru", ITALIAN "it", PORTUGUESE "pt", ARABIC "ar"; anything else "en".
  static std::string_view CodeFor(int language);

  static const std::string& currentLanguageCode() { return current_; }
  static void SetCurrentLanguageCode(std::string_view code) { current_ = code; }

 private:
  static inline std::string current_ = "en";
};

}  // namespace game
