#pragma once

#include <optional>
#include <string_view>

namespace eng::text {

/// The languages the game ships text in.
enum class Language { En, Ja, ZhCN, ZhTW, Ko, Es, De, Fr, Ru, It, Pt, Ar };

/// Which face of the Noto Sans CJK collection draws Han characters for a language.
enum class CjkFace { Jp, Kr, Sc, Tc };

/// Parses a language code; case and '_' vs '-' do not matter. nullopt when unknown.
std::optional<Language> ParseLanguage(std::string_view code);

/// The code in its canonical spelling ("zh-CN").
std::string_view LanguageCode(Language language);

/// The CJK face for the language; Japanese for languages that are not CJK.
CjkFace CjkFaceFor(Language language);

/// True for Chinese, Japanese and Korean: the CJK face then leads the fallback chain so that
/// punctuation and digits match the surrounding ideographs.
bool IsCjk(Language language);

/// True when paragraphs without a strong character run right to left.
bool IsRightToLeft(Language language);

}  // namespace eng::text
