#include "text/LineBreak.h"

#include <algorithm>

namespace eng::text {

namespace {

bool InRange(std::uint32_t cp, std::uint32_t lo, std::uint32_t hi) { return cp >= lo && cp <= hi; }

// Characters whose neighbours may be broken away from them without a space.
bool IsCjkBreakable(std::uint32_t cp) {
  return InRange(cp, 0x2E80, 0x2FFF) ||    // radicals, ideographic description
         InRange(cp, 0x3000, 0x303F) ||    // CJK symbols and punctuation
         InRange(cp, 0x3040, 0x30FF) ||    // hiragana, katakana
         InRange(cp, 0x3100, 0x312F) ||    // bopomofo
         InRange(cp, 0x3130, 0x318F) ||    // Hangul compatibility jamo
         InRange(cp, 0x31F0, 0x31FF) ||    // katakana phonetic extensions
         InRange(cp, 0x3200, 0x33FF) ||    // enclosed CJK, compatibility
         InRange(cp, 0x3400, 0x4DBF) ||    // ideographs extension A
         InRange(cp, 0x4E00, 0x9FFF) ||    // unified ideographs
         InRange(cp, 0xAC00, 0xD7AF) ||    // Hangul syllables
         InRange(cp, 0xF900, 0xFAFF) ||    // compatibility ideographs
         InRange(cp, 0xFE30, 0xFE4F) ||    // compatibility forms
         InRange(cp, 0xFF00, 0xFFEF) ||    // half- and full-width forms
         InRange(cp, 0x20000, 0x3FFFF);    // supplementary ideographs
}

// May not start a line: closing brackets, stops, iteration marks, small kana.
constexpr std::uint32_t kNoStart[] = {
    ')',    ']',    '}',    ',',    '.',    ':',    ';',    '!',    '?',    '%',    0x00BB,
    0x2019, 0x201D, 0x2026, 0x2025, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F,
    0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E, 0x301F, 0x303B, 0x3041, 0x3043, 0x3045,
    0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x309D, 0x309E,
    0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5,
    0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B,
    0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF64};

// May not end a line: opening brackets and quotes.
constexpr std::uint32_t kNoEnd[] = {
    '(',    '[',    '{',    0x00AB, 0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F};

bool Contains(std::span<const std::uint32_t> set, std::uint32_t cp) {
  return std::find(set.begin(), set.end(), cp) != set.end();
}

bool IsSmallKanaExtension(std::uint32_t cp) { return InRange(cp, 0x31F0, 0x31FF); }

// Marks, joiners and selectors belong to the character before them.
bool Attaches(std::uint32_t cp) {
  return InRange(cp, 0x0300, 0x036F) || InRange(cp, 0x0483, 0x0489) ||
         InRange(cp, 0x0591, 0x05C7) || InRange(cp, 0x0610, 0x061A) ||
         InRange(cp, 0x064B, 0x065F) || cp == 0x0670 || InRange(cp, 0x06D6, 0x06ED) ||
         InRange(cp, 0x08D3, 0x08FF) || InRange(cp, 0x1AB0, 0x1AFF) ||
         InRange(cp, 0x1DC0, 0x1DFF) || InRange(cp, 0x200C, 0x200D) ||
         InRange(cp, 0x20D0, 0x20FF) || InRange(cp, 0x3099, 0x309A) ||
         InRange(cp, 0xFE00, 0xFE0F) || InRange(cp, 0xFE20, 0xFE2F) ||
         InRange(cp, 0xE0100, 0xE01EF);
}

bool IsLetter(std::uint32_t cp) {
  return InRange(cp, 'a', 'z') || InRange(cp, 'A', 'Z') || InRange(cp, 0x00C0, 0x024F) ||
         InRange(cp, 0x0370, 0x052F);
}

}  // namespace

bool IsBreakingSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

std::vector<bool> BreakOpportunities(std::span<const std::uint32_t> text) {
  std::vector<bool> out(text.size(), false);
  for (std::size_t i = 1; i < text.size(); ++i) {
    const std::uint32_t prev = text[i - 1];
    const std::uint32_t cur = text[i];
    if (IsBreakingSpace(cur) || Attaches(cur)) {
      continue;
    }
    if (IsBreakingSpace(prev) || prev == 0x200B) {
      out[i] = true;
      continue;
    }
    // Hyphenated words may wrap after the hyphen.
    if ((prev == '-' || prev == 0x2010) && i >= 2 && IsLetter(text[i - 2]) && IsLetter(cur)) {
      out[i] = true;
      continue;
    }
    if (!IsCjkBreakable(prev) && !IsCjkBreakable(cur)) {
      continue;
    }
    if (Contains(kNoStart, cur) || IsSmallKanaExtension(cur) || Contains(kNoEnd, prev)) {
      continue;
    }
    out[i] = true;
  }
  return out;
}

}  // namespace eng::text
