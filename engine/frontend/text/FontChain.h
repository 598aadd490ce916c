#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "text/Language.h"

namespace eng::text {

/// The faces a string may draw from, in the order the current language prefers them.
/// HarfBuzz shapes from the same memory-mapped file that FreeType rasterises, so glyph ids agree.
class FontChain {
 public:
  /// Roles of the faces; also the index used everywhere a face is named.
  enum Role : int { kLatin, kArabic, kCjkJp, kCjkKr, kCjkSc, kCjkTc, kRoleCount };

  /// Loads the faces found under dir (recursively), or the system font folders when dir is
  /// empty. nullptr when the Latin face is missing; other missing faces are warned about.
  static std::unique_ptr<FontChain> Load(std::string_view dir);
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  /// Reorders the chain and picks the CJK face for the language.
  void SetLanguage(Language language);
  /// The language last set; En at first.
  Language CurrentLanguage() const { return language_; }
  /// The same language for HarfBuzz (selects localised glyph forms).
  hb_language_t HbLanguage() const { return hbLanguage_; }

  /// Face indices in fallback order; only loaded faces.
  std::span<const int> Order() const { return order_; }
  /// True when the face has a glyph for cp (without shaping).
  bool Covers(int face, std::uint32_t cp) const;
  /// First face of the chain that covers cp, or -1.
  int FirstCovering(std::uint32_t cp) const;

  /// Sets the em size, in 26.6 fixed-point px, on every face (cheap when unchanged).
  void SetSize(std::int32_t size26);
  /// The em size last set, 26.6 px.
  std::int32_t Size() const { return size26_; }
  /// Ascender and descender (both positive) at the current size, 26.6 px.
  std::int32_t Ascender(int face) const;
  std::int32_t Descender(int face) const;

  /// The face for shaping and for rasterising; only for faces listed in Order().
  hb_font_t* Hb(int face) const { return faces_[face].hb; }
  FT_Face Ft(int face) const { return faces_[face].ft; }

 private:
  struct Face {
    hb_blob_t* blob = nullptr;
    hb_font_t* hb = nullptr;
    FT_Face ft = nullptr;
    std::string path;
  };

  FontChain() = default;
  bool Open(int role, const std::string& path, unsigned index);

  FT_Library library_ = nullptr;
  std::array<Face, kRoleCount> faces_{};
  std::vector<int> order_;
  Language language_ = Language::En;
  hb_language_t hbLanguage_ = HB_LANGUAGE_INVALID;
  std::int32_t size26_ = 0;
};

}  // namespace eng::text
