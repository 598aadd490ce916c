/*
 * Turns a UTF-8 string and a style into an RGBA bitmap and caches the result. Render cleans the
 * style, looks it up together with the text and the current language, and on a miss runs Place,
 * which shapes and positions the lines, then Rasterise, which blends glyph images into a coverage
 * map and colours it. Layout stops after Place and returns glyph positions, while AllGlyphsFound
 * needs the shaped lines alone. These paths share one FontChain whose size is changed even from
 * const methods, and nothing here locks it, so calls on one renderer must not overlap.
 */
#include "engine/frontend/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "text/FontChain.h"
#include "text/GlyphRasterizer.h"
#include "text/Language.h"
#include "text/LruCache.h"
#include "text/TextLayout.h"
#include "text/Utf8.h"

namespace eng {

namespace {

// Larger bitmaps exceed common GL texture limits; content asking for more is clipped.
constexpr int kMaxBitmapSide = 8192;
constexpr float kMinSizePx = 1.f;
constexpr float kMaxSizePx = 512.f;

struct RenderKey {
  std::string text;
  text::Language language;
  TextStyle style;
};
// The same key without a copy of the text: a look-up of a text drawn every frame
// allocates nothing.
struct RenderKeyView {
  // Borrowed from the caller, so this key is good for a look-up only; RenderKey owns its text
  // because a cache entry outlives the call.
  std::string_view text;
  text::Language language;
  TextStyle style;
};

struct RenderKeyEqual {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return std::string_view(a.text) == std::string_view(b.text) && a.language == b.language && a.style == b.style;
  }
};

// Both overloads go through one Hash because a view must hash exactly like the owning key it
// equals, or look-ups would miss. A style field left out of Hash costs collisions, not wrong hits,
// since RenderKeyEqual decides.
struct RenderKeyHash {
  using is_transparent = void;
  std::size_t operator()(const RenderKey& k) const { return Hash(k.text, k.language, k.style); }
  std::size_t operator()(const RenderKeyView& k) const { return Hash(k.text, k.language, k.style); }
  static std::size_t Hash(std::string_view text, text::Language language, const TextStyle& s) {
    std::size_t h = std::hash<std::string_view>{}(text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(language));
    mix(std::hash<float>{}(s.sizePx));
    mix(std::hash<float>{}(s.color.r));
    mix(std::hash<float>{}(s.color.g));
    mix(std::hash<float>{}(s.color.b));
    mix(std::hash<float>{}(s.color.a));
    mix(static_cast<std::size_t>(s.hAlign) * 4 + static_cast<std::size_t>(s.vAlign));
    mix(static_cast<std::size_t>(s.wrap));
    mix(static_cast<std::size_t>(s.maxWidthPx));
    mix(static_cast<std::size_t>(s.boxHeightPx));
    mix(std::hash<float>{}(s.lineSpacing));
    return h;
  }
};

float Clamp01(float v) { return v >= 0.f ? (v <= 1.f ? v : 1.f) : 0.f; }  // NaN gives 0

// Bad style values come from content: warn and use something drawable.
TextStyle Sanitise(const TextStyle& in) {
  TextStyle s = in;
  // Written as a negated range test because every comparison with NaN is false, so NaN also lands
  // here. A size of 0.2 becomes 1, 1000 becomes 512 and NaN becomes the default size.
  if (!(s.sizePx >= kMinSizePx && s.sizePx <= kMaxSizePx)) {
    s.sizePx = std::isnan(s.sizePx) ? TextStyle{}.sizePx : std::clamp(s.sizePx, kMinSizePx, kMaxSizePx);
    log::Warn("text: font size {} px out of range, using {}", in.sizePx, s.sizePx);
  }
  if (!(s.lineSpacing >= 0.1f && s.lineSpacing <= 10.f)) {
    s.lineSpacing = std::isnan(s.lineSpacing) ? 1.f : std::clamp(s.lineSpacing, 0.1f, 10.f);
    log::Warn("text: line spacing {} out of range, using {}", in.lineSpacing, s.lineSpacing);
  }
  s.color = {Clamp01(s.color.r), Clamp01(s.color.g), Clamp01(s.color.b), Clamp01(s.color.a)};
  // A negative width or height becomes 0, which Place reads as "no box, fit the text".
  s.maxWidthPx = std::clamp(s.maxWidthPx, 0, kMaxBitmapSide);
  s.boxHeightPx = std::clamp(s.boxHeightPx, 0, kMaxBitmapSide);
  return s;
}

// 26.6 values hold 64 units per pixel: 64 stays 1 px, 65 becomes 2.
std::int32_t CeilPx(std::int32_t v26) { return (v26 + 63) >> 6; }
// Halves round up, also below zero, because the shift floors: 96 (1.5 px) gives 2 and -32 gives 0.
std::int32_t RoundPx(std::int32_t v26) { return (v26 + 32) >> 6; }

}  // namespace

struct TextRenderer::Impl {
  // Lines plus where each goes in the bitmap.
  struct Placement {
    std::vector<text::LaidLine> lines;
    // Stays empty, like baselinePx, when Place finds no area to draw, even if lines is not empty.
    std::vector<std::int32_t> lineX26;   // left edge of each line, bitmap 26.6 px
    std::vector<int> baselinePx;         // from the bitmap's top
    int width = 0, height = 0, pad = 0;
  };

  Impl(std::unique_ptr<text::FontChain> f, std::size_t cacheBytes)
      : fonts(std::move(f)), cache(cacheBytes) {}

  // Expects a style that went through Sanitise. The chain's size must be set before LayOut, and it
  // stays set afterwards for Rasterise.
  Placement Place(std::string_view utf8, const TextStyle& style) const {
    const text::DecodedText decoded = text::DecodeUtf8(utf8);
    if (decoded.malformed) {
      log::Warn("text: malformed UTF-8 in a {}-byte string; bad bytes draw as U+FFFD", utf8.size());
    }
    const std::int32_t size26 = static_cast<std::int32_t>(std::lround(style.sizePx * 64.f));
    fonts->SetSize(size26);
    // Without wrap the width still sets the box for alignment and clipping, but lines are not
    // broken.
    const std::int32_t maxWidth26 = style.wrap ? style.maxWidthPx * 64 : 0;

    Placement p;
    p.lines = text::LayOut(*fonts, decoded, maxWidth26);

    std::int32_t widest = 0;
    std::int32_t textHeight = 0;
    std::vector<std::int32_t> lineTop26;
    std::vector<std::int32_t> baselineInLine26;
    for (const text::LaidLine& line : p.lines) {
      widest = std::max(widest, line.width);
      const std::int32_t natural = line.ascent + line.descent;
      const auto height = static_cast<std::int32_t>(std::lround(static_cast<float>(natural) * style.lineSpacing));
      lineTop26.push_back(textHeight);
      // Extra line spacing is split evenly above and below the text. With ascent 1024, descent 256
      // and spacing 1.5, the height is 1920, so the baseline sits 1024 + 320 = 1344 units (21 px)
      // down. Spacing below 1 makes the share negative and moves the baseline up.
      baselineInLine26.push_back(line.ascent + (height - natural) / 2);
      textHeight += height;
    }
    const int boxW = style.maxWidthPx > 0 ? style.maxWidthPx : CeilPx(widest);
    const int boxH = style.boxHeightPx > 0 ? style.boxHeightPx : CeilPx(textHeight);
    // Text made only of line breaks has width 0, so without a box width it ends here with its
    // lines but no positions.
    if (boxW <= 0 || boxH <= 0) {
      return p;
    }
    // Room for ink outside the advance box: Arabic tails, overhanging italics, stacked accents.
    p.pad = static_cast<int>(std::ceil(style.sizePx / 8.f));
    p.width = boxW + 2 * p.pad;
    p.height = boxH + 2 * p.pad;
    // Padding counts towards the limit: an 8192 px box at size 32 has 4 px of padding per side, so
    // 8200 is cut to 8192. The offsets below still use the full box, so what gets lost is at the
    // right and bottom.
    if (p.width > kMaxBitmapSide || p.height > kMaxBitmapSide) {
      log::Warn("text: {}x{} px text clipped to {} px per side", p.width, p.height, kMaxBitmapSide);
      p.width = std::min(p.width, kMaxBitmapSide);
      p.height = std::min(p.height, kMaxBitmapSide);
    }
    std::int32_t vOffset26 = 0;
    if (style.vAlign == TextStyle::VAlign::Middle) {
      // Negative when the text is taller than the box, so the overflow is shared by top and
      // bottom.
      vOffset26 = (boxH * 64 - textHeight) / 2;
    } else if (style.vAlign == TextStyle::VAlign::Bottom) {
      vOffset26 = boxH * 64 - textHeight;
    }
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      const text::LaidLine& line = p.lines[i];
      TextStyle::Align align = style.hAlign;
      if (align == TextStyle::Align::Start) {
        align = line.rightToLeft ? TextStyle::Align::Right : TextStyle::Align::Left;
      }
      std::int32_t offset26 = 0;
      if (align == TextStyle::Align::Center) {
        offset26 = (boxW * 64 - line.width) / 2;
      } else if (align == TextStyle::Align::Right) {
        offset26 = boxW * 64 - line.width;
      }
      // Whole-pixel line origins keep every line's glyphs on the same subpixel grid.
      p.lineX26.push_back((p.pad + RoundPx(offset26)) * 64);
      p.baselinePx.push_back(p.pad + RoundPx(vOffset26 + lineTop26[i] + baselineInLine26[i]));
    }
    return p;
  }

  // Must follow the Place call that made p, before the chain's size changes again: the glyph
  // look-up gets the chain but no size. Without an area the bitmap carries just its line count.
  std::shared_ptr<const TextBitmap> Rasterise(const Placement& p, const TextStyle& style) {
    auto bitmap = std::make_shared<TextBitmap>();
    bitmap->lineCount = static_cast<int>(p.lines.size());
    if (p.width <= 0 || p.height <= 0) {
      return bitmap;
    }
    bitmap->width = p.width;
    bitmap->height = p.height;
    bitmap->padPx = p.pad;
    bitmap->baselinePx = p.baselinePx.front();
    const auto w = static_cast<std::size_t>(p.width);
    std::vector<std::uint8_t> coverage(w * static_cast<std::size_t>(p.height), 0);
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      for (const text::PlacedGlyph& g : p.lines[i].glyphs) {
        const std::int32_t pen26 = p.lineX26[i] + g.x;
        int px = pen26 >> 6;
        // Rounds the fraction of the pen position to the nearest subpixel step. If there were 4
        // steps, a fraction of 20 would give (20 + 8) * 4 / 64 = 1, while 60 would give 4, one
        // step too many, which is carried into the next whole pixel below. The shift and mask also
        // suit a negative pen: -10 is pixel -1 with fraction 54.
        int sub = ((pen26 & 63) + 64 / (2 * text::GlyphRasterizer::kSubpixels)) * text::GlyphRasterizer::kSubpixels / 64;
        if (sub == text::GlyphRasterizer::kSubpixels) {
          ++px;
          sub = 0;
        }
        // Glyph offsets point up while bitmap rows count down, hence the subtraction.
        const int baseline = p.baselinePx[i] - RoundPx(g.y);
        const auto image = glyphs.Get(*fonts, g.face, g.glyph, sub);
        const int x0 = px + image->left;
        const int y0 = baseline - image->top;
        for (int row = 0; row < image->height; ++row) {
          const int y = y0 + row;
          if (y < 0 || y >= p.height) {
            continue;
          }
          for (int col = 0; col < image->width; ++col) {
            const int x = x0 + col;
            if (x < 0 || x >= p.width) {
              continue;
            }
            const unsigned src = image->coverage[static_cast<std::size_t>(row * image->width + col)];
            // The blend below cannot exceed 255: two coverages of 128 give 256 - 64 = 192, and a
            // full pixel stays at 255.
            std::uint8_t& dst = coverage[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
            // Joined Arabic letters overlap; adding coverage as "over" avoids dark seams.
            dst = static_cast<std::uint8_t>(dst + src - (dst * src + 127) / 255);
          }
        }
      }
    }
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.f)); };
    const std::uint8_t r = channel(style.color.r);
    const std::uint8_t gr = channel(style.color.g);
    const std::uint8_t b = channel(style.color.b);
    const unsigned a = channel(style.color.a);
    bitmap->rgba.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
      // Colour is written to every pixel, even where coverage is 0, and is not multiplied by
      // alpha; the glyph shape lives in the alpha channel alone.
      bitmap->rgba[i * 4 + 0] = r;
      bitmap->rgba[i * 4 + 1] = gr;
      bitmap->rgba[i * 4 + 2] = b;
      bitmap->rgba[i * 4 + 3] = static_cast<std::uint8_t>((coverage[i] * a + 127) / 255);
    }
    return bitmap;
  }

  std::unique_ptr<text::FontChain> fonts;
  text::GlyphRasterizer glyphs;
  text::LruCache<RenderKey, std::shared_ptr<const TextBitmap>, RenderKeyHash, RenderKeyEqual> cache;
};

TextRenderer::TextRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
TextRenderer::~TextRenderer() = default;

std::unique_ptr<TextRenderer> TextRenderer::Create(std::string_view fontDir, std::size_t cacheBytes) {
  auto fonts = text::FontChain::Load(fontDir);
  if (!fonts) {
    return nullptr;
  }
  return std::unique_ptr<TextRenderer>(
      new TextRenderer(std::make_unique<Impl>(std::move(fonts), cacheBytes)));
}

void TextRenderer::SetLanguage(std::string_view code) {
  auto language = text::ParseLanguage(code);
  if (!language) {
    log::Warn("text: unknown language '{}', using en", code);
    language = text::Language::En;
  }
  // No cache flush is needed, since the language is part of the key; bitmaps of the former
  // language can still be hit after switching back.
  impl_->fonts->SetLanguage(*language);
}

std::string_view TextRenderer::Language() const {
  return text::LanguageCode(impl_->fonts->CurrentLanguage());
}

// The key uses the cleaned style, so two bad styles that clean up to the same values share one
// bitmap. The result is shared, so a caller's bitmap stays valid after the cache lets go of it.
std::shared_ptr<const TextBitmap> TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
  const TextStyle clean = Sanitise(style);
  const RenderKeyView view{utf8, impl_->fonts->CurrentLanguage(), clean};
  if (const auto* hit = impl_->cache.Find(view)) {
    return *hit;
  }
  RenderKey key{std::string(utf8), view.language, clean};
  const Impl::Placement placement = impl_->Place(utf8, clean);
  for (const text::LaidLine& line : placement.lines) {
    const auto missing = std::find_if(line.glyphs.begin(), line.glyphs.end(),
                                      [](const text::PlacedGlyph& g) { return !g.found; });
    if (missing != line.glyphs.end()) {
      // Four bytes are enough for the longest UTF-8 sequence. The offset is that of the glyph's
      // cluster, so the code point reported is the first one of that cluster. Only one missing
      // glyph is logged per rendered text, and a cache hit logs nothing.
      const auto cp = text::DecodeUtf8(utf8.substr(missing->byteOffset, 4)).codepoints.front();
      log::Warn("text: no font for U+{:04X} (byte {} of a {}-byte string, language {}); it draws as a box",
                cp, missing->byteOffset, utf8.size(), Language());
      break;
    }
  }
  auto bitmap = impl_->Rasterise(placement, clean);
  // The cost is in bytes, mostly pixels: a 100 x 50 bitmap counts 20000 plus its text and the
  // struct. Bitmaps without pixels are cached too.
  impl_->cache.Insert(std::move(key), bitmap, bitmap->rgba.size() + utf8.size() + sizeof(TextBitmap));
  return bitmap;
}

std::vector<TextGlyph> TextRenderer::Layout(std::string_view utf8, const TextStyle& style) const {
  const Impl::Placement p = impl_->Place(utf8, Sanitise(style));
  std::vector<TextGlyph> out;
  // The second bound matters when Place found no area: lines exist, but lineX26 is empty, and no
  // glyphs are returned.
  for (std::size_t i = 0; i < p.lines.size() && i < p.lineX26.size(); ++i) {
    for (const text::PlacedGlyph& g : p.lines[i].glyphs) {
      out.push_back({g.byteOffset, static_cast<float>(p.lineX26[i] + g.x) / 64.f,
                     static_cast<float>(g.advance) / 64.f, static_cast<int>(i), g.found});
    }
  }
  return out;
}

bool TextRenderer::AllGlyphsFound(std::string_view utf8) const {
  // Layout with no box so that glyphs are reported even for text that would be clipped.
  const text::DecodedText decoded = text::DecodeUtf8(utf8);
  // LayOut needs some size to be set, and which one does not matter here; Place sets its own again
  // before drawing. Empty text has no lines and so counts as found.
  impl_->fonts->SetSize(24 * 64);
  for (const text::LaidLine& line : text::LayOut(*impl_->fonts, decoded, 0)) {
    for (const text::PlacedGlyph& g : line.glyphs) {
      if (!g.found) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace eng
