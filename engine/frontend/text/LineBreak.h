#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace eng::text {

/// Spaces that end a word and hang at the end of a line (never drawn there).
bool IsBreakingSpace(std::uint32_t cp);

/// For each index i, whether a line may start at character i of the paragraph: after a
/// run of spaces, or between two characters where either is CJK (ideographs, kana, Hangul
/// syllables), except before closing and after opening CJK punctuation and before small
/// kana (kinsoku). Never before a combining mark or joiner. Index 0 is always false.
std::vector<bool> BreakOpportunities(std::span<const std::uint32_t> text);

}  // namespace eng::text
