/*
 * Turns locale strings into a SystemLanguage, chooses which environment value supplies that
 * string, and checks whether a URL may be opened. Parsing trims the text, cuts encoding and
 * modifier, lowercases the rest, splits it into subtags and looks up the first; Chinese then needs
 * the later subtags as well. The helpers mostly pass string views, so the underlying text must
 * outlive them.
 */
#include "engine/Platform.h"

#include <array>
#include <utility>

#include "engine/Assert.h"

namespace eng {

namespace {

// Independent of the process locale; bytes outside A to Z pass unchanged.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

// The prefix must already be lowercase, because only s is folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (LowerAscii(s[i]) != prefix[i]) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Splits "zh-hant-tw" or "pt_br" into its subtags.
std::vector<std::string_view> Subtags(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // Running up to and including s.size() closes the last subtag, so the result has at least one
  // entry, even for an empty string. Callers can use front() on it.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '_' || s[i] == '-') {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Codes must be lowercase, as they are compared with lowered text.
struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// ISO 639-1 codes and the ISO 639-2 codes (both bibliographic and terminology
// forms) that some systems report instead.
constexpr std::array<LanguageCode, 30> kLanguages{{
    {"en", SystemLanguage::English},
    {"eng", SystemLanguage::English},
    {"ja", SystemLanguage::Japanese},
    {"jpn", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"kor", SystemLanguage::Korean},
    {"es", SystemLanguage::Spanish},
    {"spa", SystemLanguage::Spanish},
    {"de", SystemLanguage::German},
    {"deu", SystemLanguage::German},
    {"ger", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"fra", SystemLanguage::French},
    {"fre", SystemLanguage::French},
    {"ru", SystemLanguage::Russian},
    {"rus", SystemLanguage::Russian},
    {"it", SystemLanguage::Italian},
    {"ita", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"por", SystemLanguage::Portuguese},
    {"ar", SystemLanguage::Arabic},
    {"ara", SystemLanguage::Arabic},
    {"nl", SystemLanguage::Dutch},
    {"nld", SystemLanguage::Dutch},
    {"dut", SystemLanguage::Dutch},
    {"zh", SystemLanguage::ChineseSimplified},
    {"zho", SystemLanguage::ChineseSimplified},
    {"chi", SystemLanguage::ChineseSimplified},
    {"cmn", SystemLanguage::ChineseSimplified},
    {"yue", SystemLanguage::ChineseTraditional},
}};

// Chinese is Traditional by script (Hant) or, without a script, by region.
SystemLanguage ChineseVariant(const std::vector<std::string_view>& tags, SystemLanguage fallback) {
  // Regions are only noted, because a script later in the list overrides them: "zh-tw-hans" is
  // Simplified.
  bool traditionalRegion = false;
  bool simplifiedRegion = false;
  for (std::size_t i = 1; i < tags.size(); ++i) {
    const std::string t = Lower(tags[i]);
    // In "zh-cn-x-hant" the scan ends at "x", so "cn" decides and the result is Simplified.
    if (t.size() == 1) break;  // an extension or private-use part follows
    if (t == "hant") return SystemLanguage::ChineseTraditional;
    if (t == "hans") return SystemLanguage::ChineseSimplified;
    if (t == "tw" || t == "hk" || t == "mo") traditionalRegion = true;
    if (t == "cn" || t == "sg" || t == "my") simplifiedRegion = true;
  }
  if (traditionalRegion) return SystemLanguage::ChineseTraditional;
  if (simplifiedRegion) return SystemLanguage::ChineseSimplified;
  // Without script or region the table entry decides, so plain "zh" is Simplified and plain "yue"
  // Traditional.
  return fallback;
}

bool IsCLocale(std::string_view locale) {
  // "C.UTF-8" is reduced to "c" and so counts as the C locale.
  const std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
  return l == "c" || l == "posix";
}

}  // namespace

// Unknown means no language was given (empty, C or POSIX), while Other means a language that is
// not in the table. For example, "pt_BR.UTF-8" becomes "pt_br", then "pt" and "br", and gives
// Portuguese.
SystemLanguage ParseSystemLanguage(std::string_view locale) {
  std::string_view s = Trim(locale);
  s = s.substr(0, s.find_first_of(".@"));  // drop ".UTF-8" and "@euro"
  // The subtags are views into this string, so it must stay alive as a named local.
  const std::string lower = Lower(s);
  if (lower.empty() || lower == "c" || lower == "posix") return SystemLanguage::Unknown;
  const std::vector<std::string_view> tags = Subtags(lower);
  for (const LanguageCode& entry : kLanguages) {
    if (entry.code != tags.front()) continue;
    const bool chinese =
        entry.language == SystemLanguage::ChineseSimplified || entry.language == SystemLanguage::ChineseTraditional;
    return chinese ? ChineseVariant(tags, entry.language) : entry.language;
  }
  return SystemLanguage::Other;
}

std::string PickEnvironmentLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang,
                                  std::string_view language) {
  // The first non-empty value wins, in the order LC_ALL, LC_MESSAGES, LANG.
  const std::string_view base = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
  // LANGUAGE only refines a locale that is set, so on its own it has no effect.
  if (base.empty()) return {};
  // Message catalogs ignore LANGUAGE in the C locale, so a script run with LANG=C stays untranslated.
  if (!IsCLocale(base)) {
    // LANGUAGE is a colon-separated preference list, and its first non-empty entry is taken:
    // ":fr:en" gives "fr". If there is none, the base locale is returned.
    while (!language.empty()) {
      const std::size_t colon = language.find(':');
      const std::string_view first = language.substr(0, colon);
      if (!first.empty()) return std::string(first);
      if (colon == std::string_view::npos) break;
      language.remove_prefix(colon + 1);
    }
  }
  return std::string(base);
}

// Accepts only http and https, in either letter case, followed by something other than a slash.
// The host itself is not parsed.
bool IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (const char c : url) {
    // Where char is signed, UTF-8 bytes would be negative and fail the test below; as unsigned
    // values from 0x80 up they pass. Spaces, control characters and DEL are refused.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

void TestPlatform::SetScreenSize(int width, int height) {
  // Zero is allowed for either dimension.
  ENG_ASSERT(width >= 0 && height >= 0, "screen size must not be negative");
  width_ = width;
  height_ = height;
}

}  // namespace eng
