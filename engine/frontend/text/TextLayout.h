#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/FontChain.h"
#include "text/Utf8.h"

namespace eng::text {

/// One glyph of a laid-out line. Positions are 26.6 fixed-point px.
struct PlacedGlyph {
  int face = 0;
  std::uint32_t glyph = 0;
  std::int32_t x = 0;       ///< pen position from the line's left edge
  std::int32_t y = 0;       ///< offset up from the baseline (marks, Arabic dots)
  std::int32_t advance = 0;
  std::size_t byteOffset = 0;  ///< cluster start in the source UTF-8
  bool found = true;           ///< false for .notdef (no font had the character)
};

/// A line in visual order, left to right.
struct LaidLine {
  std::vector<PlacedGlyph> glyphs;
  std::int32_t width = 0;    ///< advance width without trailing spaces, 26.6 px
  std::int32_t ascent = 0;   ///< tallest face used, never less than the Latin face, 26.6 px
  std::int32_t descent = 0;  ///< positive, 26.6 px
  bool rightToLeft = false;  ///< paragraph direction, for start alignment
};

/// Splits text into paragraphs at '\n', reorders each with the bidi algorithm, picks a face
/// per character from the chain, shapes runs with HarfBuzz and wraps at maxWidth26 (26.6 px;
/// 0 = never wrap). The chain's size must already be set.
std::vector<LaidLine> LayOut(const FontChain& fonts, const DecodedText& text,
                             std::int32_t maxWidth26);

}  // namespace eng::text
