#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

/// How a string is laid out and coloured. All lengths are bitmap pixels.
struct TextStyle {
  /// Horizontal placement of each line in the box. Start is Left for left-to-right
  /// paragraphs and Right for right-to-left ones (Arabic), so one style suits every language.
  enum class Align { Start, Left, Center, Right };
  /// Vertical placement of the text block in the box; only matters when boxHeightPx > 0.
  enum class VAlign { Top, Middle, Bottom };

  /// Nominal font size (em) in px. Values outside [1, 512] (or NaN) are clamped with a warning.
  float sizePx = 24.f;
  /// Colour of every pixel; glyph coverage scales alpha only (straight, not premultiplied).
  Color color{};
  /// Default Start.
  Align hAlign = Align::Start;
  /// Default Top.
  VAlign vAlign = VAlign::Top;
  /// Breaks lines wider than maxWidthPx: CJK between characters, other scripts at spaces, a
  /// single over-long word between characters. Has no effect while maxWidthPx is 0.
  bool wrap = false;
  /// Box width; 0 = as wide as the widest line. With wrap off, longer lines are clipped.
  int maxWidthPx = 0;
  /// Box height; 0 = as tall as the text. A taller text is clipped.
  int boxHeightPx = 0;
  /// Multiplies the line height of the fonts; clamped to [0.1, 10]. Default 1.
  float lineSpacing = 1.0f;

  /// Field-by-field; the render cache keys on it.
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A rendered string, ready to upload as a texture.
struct TextBitmap {
  /// Size in px, padding included. Either may be 0 (empty text); rgba is then empty.
  int width = 0, height = 0;
  /// The box (maxWidthPx × boxHeightPx, or the text's own size) starts padPx in from the
  /// left and top edges; ink that overhangs the box (Arabic tails, accents) lands in the
  /// padding. Draw the bitmap padPx up and left of where the box goes.
  int padPx = 0;
  /// Baseline of the first line, px from the bitmap's top edge (padding included).
  int baselinePx = 0;
  /// Number of laid-out lines.
  int lineCount = 0;
  /// Row-major, top row first, 4 bytes per pixel: straight-alpha RGBA8.
  std::vector<std::uint8_t> rgba;
};

/// Where one shaped glyph landed; for hit tests and for checking layout in tests.
struct TextGlyph {
  /// First byte, in the source UTF-8, of the character (or ligature cluster) drawn.
  std::size_t byteOffset = 0;
  /// Pen position of the glyph, px from the bitmap's left edge (padding included).
  float x = 0;
  /// Horizontal advance in px.
  float advance = 0;
  /// 0-based line index.
  int line = 0;
  /// False when no font of the chain had the character: it draws as a box (tofu).
  bool found = true;
};

/// Shapes and rasterises UTF-8 text on the CPU with a per-character font fallback chain
/// (Noto Sans, Noto Sans Arabic UI, Noto Sans CJK in the face that suits the language),
/// bidirectional reordering and line wrapping. Not thread-safe: use one per thread.
class TextRenderer {
 public:
  /// Finds the fonts under fontDir (searched recursively), or under the system font folders
  /// when it is empty. Returns nullptr (after logging which files are missing) when even the
  /// Latin face is missing; a missing Arabic or CJK face only logs a warning.
  /// cacheBytes bounds the memory of the rendered-string cache (least recently used goes first).
  static std::unique_ptr<TextRenderer> Create(std::string_view fontDir = {},
                                              std::size_t cacheBytes = std::size_t{32} << 20);
  /// Frees the fonts and every cached bitmap not still held by a caller.
  ~TextRenderer();
  /// Owns font files and caches: not copyable.
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  /// Selects the language: "en","ja","zh-CN","zh-TW","ko","es","de","fr","ru","it","pt","ar"
  /// (case and '_' vs '-' do not matter). It picks the CJK face and its place in the chain,
  /// the default paragraph direction and language-specific glyph forms. An unknown code
  /// logs a warning and selects "en". Default "en".
  void SetLanguage(std::string_view code);
  /// The current language code in the spelling listed above.
  std::string_view Language() const;

  /// Renders utf8 ('\n' starts a new line; malformed bytes draw as U+FFFD and log a
  /// warning). Cached by (text, style, language): the same pointer comes back until evicted.
  std::shared_ptr<const TextBitmap> Render(std::string_view utf8, const TextStyle& style);

  /// The glyph positions Render would use, in visual order per line. Not cached.
  std::vector<TextGlyph> Layout(std::string_view utf8, const TextStyle& style) const;

  /// True when every character of utf8 has a glyph in some font of the current chain.
  bool AllGlyphsFound(std::string_view utf8) const;

 private:
  struct Impl;
  explicit TextRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
