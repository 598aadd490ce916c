/*
 * Turns one glyph into a tightly packed coverage image and caches it by face, glyph, size and
 * subpixel step. A miss loads the outline, shifts it, renders it and copies the rows out of
 * FreeType's slot, which the next load overwrites.
 */
#include "text/GlyphRasterizer.h"

#include <cstdlib>

#include FT_OUTLINE_H

namespace eng::text {

std::shared_ptr<const GlyphImage> GlyphRasterizer::Get(const FontChain& fonts, int face,
                                                       std::uint32_t glyph, int subpixel) {
  const Key key{face, glyph, fonts.Size(), subpixel};
  if (const auto* hit = cache_.Find(key)) {
    return *hit;
  }
  auto image = std::make_shared<GlyphImage>();
  FT_Face ft = fonts.Ft(face);
  // Light hinting only snaps vertically, so HarfBuzz's unhinted advances still fit the ink.
  if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
    FT_GlyphSlot slot = ft->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // Outline units are 1/64 px, so step 3 of 4 moves the glyph by 3 * 16 = 48 units, or 0.75
      // px. The shift must come before rendering to affect the coverage.
      FT_Outline_Translate(&slot->outline, subpixel * (64 / kSubpixels), 0);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
        slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      const FT_Bitmap& bm = slot->bitmap;
      image->left = slot->bitmap_left;
      image->top = slot->bitmap_top;
      image->width = static_cast<int>(bm.width);
      image->height = static_cast<int>(bm.rows);
      image->coverage.resize(static_cast<std::size_t>(image->width) * bm.rows);
      const int pitch = bm.pitch;
      for (unsigned row = 0; row < bm.rows; ++row) {
        // A negative pitch means the rows are stored bottom-up.
        const unsigned char* src =
            pitch >= 0 ? bm.buffer + static_cast<std::ptrdiff_t>(row) * pitch
                       : bm.buffer + static_cast<std::ptrdiff_t>(bm.rows - 1 - row) * -pitch;
        std::copy(src, src + bm.width,
                  image->coverage.begin() + static_cast<std::ptrdiff_t>(row * bm.width));
      }
    }
  }
  std::shared_ptr<const GlyphImage> result = image;
  // Empty images are cached too, so a failing glyph is not retried on each call; the struct size
  // gives them a cost above zero.
  cache_.Insert(key, result, image->coverage.size() + sizeof(GlyphImage));
  return result;
}

}  // namespace eng::text
