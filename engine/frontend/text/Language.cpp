/*
 * Maps languages to their codes and back through one table, and answers which CJK face and text
 * direction a language needs.
 */
#include "text/Language.h"

#include <array>
#include <cctype>
#include <string>

namespace eng::text {

namespace {

struct Entry {
  Language language;
  std::string_view code;
};

// Both directions read this table, so a new Language value needs a row here; without one it cannot
// be parsed and its code comes out as "en".
constexpr std::array<Entry, 12> kLanguages{{
    {Language::En, "en"},
    {Language::Ja, "ja"},
    {Language::ZhCN, "zh-CN"},
    {Language::ZhTW, "zh-TW"},
    {Language::Ko, "ko"},
    {Language::Es, "es"},
    {Language::De, "de"},
    {Language::Fr, "fr"},
    {Language::Ru, "ru"},
    {Language::It, "it"},
    {Language::Pt, "pt"},
    {Language::Ar, "ar"},
}};

std::string Normalise(std::string_view code) {
  std::string out;
  out.reserve(code.size());
  for (char c : code) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 0x7F can be.
    out.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

}  // namespace

std::optional<Language> ParseLanguage(std::string_view code) {
  const std::string wanted = Normalise(code);
  for (const Entry& e : kLanguages) {
    // The table side is normalised as well, since "zh-CN" has capitals: "ZH_cn" and "zh-CN" both
    // become "zh-cn". The whole code must match, so "en-US" gives nullopt.
    if (Normalise(e.code) == wanted) {
      return e.language;
    }
  }
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  for (const Entry& e : kLanguages) {
    if (e.language == language) {
      return e.code;
    }
  }
  return "en";
}

CjkFace CjkFaceFor(Language language) {
  switch (language) {
    case Language::ZhCN:
      return CjkFace::Sc;
    case Language::ZhTW:
      return CjkFace::Tc;
    case Language::Ko:
      return CjkFace::Kr;
    default:
      return CjkFace::Jp;
  }
}

bool IsCjk(Language language) {
  return language == Language::Ja || language == Language::ZhCN || language == Language::ZhTW ||
         language == Language::Ko;
}

bool IsRightToLeft(Language language) { return language == Language::Ar; }

}  // namespace eng::text
