#pragma once

#include <string>
#include <string_view>

namespace eng {
class Resources;
}

namespace game {

class Localize;

/// Resource path of the term table: one row per term, one column per language code.
inline constexpr const char* kTermTablePath = "Data/Localization";

/// The localisation: the current language code ("en", "ja", "zh-CN", ...) and the term
/// table "Data/Localization" that texts are looked up in. Process-wide; "en" at start.
///
/// Table format (JSON with comments):
///   { "languages": ["en", "ja", ...],
///     "terms": { "Menu/Sound": { "en": "Sound", "ja": "サウンド", ... }, ... } }
/// A term names a text by where it shows ("Board/Area/What"); every term has a non-empty
/// text for every code of "languages". A text object names its term with a Localize
/// component next to its Text.
class Localization {
 public:
  /// The code for a Const::Language value: JAPANESE "ja", CHINESE_SIMPLIFIED "zh-CN",
  /// CHINESE_TRADITIONAL "zh-TW", KOREAN "ko", SPANISH "es", GERMAN "de", FRENCH "fr",
  /// RUSSIAN "ru", ITALIAN "it", PORTUGUESE "pt", ARABIC "ar"; anything else "en".
  static std::string_view CodeFor(int language);

  /// Whether the language of `code` reads right to left (of ours, only Arabic "ar").
  static bool ReadsRightToLeft(std::string_view code) { return code == "ar"; }

  static const std::string& currentLanguageCode() { return current_; }
  /// Selects the language and re-localises every living Localize at once (same frame).
  /// Setting the code already current re-localises as well.
  static void SetCurrentLanguageCode(std::string_view code);

  /// The text of `term` in language `code` from the table in `resources`. A term missing
  /// in that language falls back to English; a term missing altogether (or no table)
  /// shows the term itself. Either is logged once per term and language as a content
  /// error, so a gap shows on screen and in the log but never stops the game.
  static std::string Text(eng::Resources* resources, std::string_view term, std::string_view code);
  /// Text() in the current language.
  static std::string Text(eng::Resources* resources, std::string_view term) { return Text(resources, term, current_); }

  /// Bookkeeping of the living Localize components (they call these themselves).
  static void Track(Localize* text);
  static void Untrack(Localize* text);

 private:
  static inline std::string current_ = "en";
};

}  // namespace game
