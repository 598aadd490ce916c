#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "text/FontChain.h"
#include "text/LruCache.h"

namespace eng::text {

/// 8-bit coverage of one glyph; left/top place it relative to the pen on the baseline
/// (top is up from the baseline, as FreeType gives it).
struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

/// Rasterises glyphs with FreeType at a quarter-pixel horizontal offset and keeps the most
/// recent ones, since the same few hundred glyphs make up most of a game's strings.
class GlyphRasterizer {
 public:
  /// Subpixel steps per pixel.
  static constexpr int kSubpixels = 4;

  /// maxBytes bounds the coverage kept (a 512 px glyph alone takes a quarter MiB).
  explicit GlyphRasterizer(std::size_t maxBytes = std::size_t{8} << 20) : cache_(maxBytes) {}

  /// The glyph at the chain's current size, shifted right by subpixel / kSubpixels px. A
  /// glyph FreeType cannot load comes back empty.
  std::shared_ptr<const GlyphImage> Get(const FontChain& fonts, int face, std::uint32_t glyph,
                                        int subpixel);

 private:
  struct Key {
    int face;
    std::uint32_t glyph;
    std::int32_t size26;
    int subpixel;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      std::size_t h = static_cast<std::size_t>(k.glyph);
      h = h * 31 + static_cast<std::size_t>(k.face);
      h = h * 1000003 + static_cast<std::size_t>(k.size26);
      return h * 7 + static_cast<std::size_t>(k.subpixel);
    }
  };
  LruCache<Key, std::shared_ptr<const GlyphImage>, KeyHash> cache_;
};

}  // namespace eng::text
