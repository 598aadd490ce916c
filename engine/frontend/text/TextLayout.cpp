#include "text/TextLayout.h"

#include <algorithm>
#include <span>

#include <fribidi.h>

#include "engine/Log.h"
#include "text/LineBreak.h"

namespace eng::text {

namespace {

// A stretch of one paragraph drawn with one face, script and bidi level.
struct Run {
  std::size_t start = 0, end = 0;
  int face = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
  int level = 0;
};

bool IsNeutralScript(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

class Buffer {
 public:
  Buffer() : buffer_(hb_buffer_create()) {}
  ~Buffer() { hb_buffer_destroy(buffer_); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  hb_buffer_t* get() const { return buffer_; }

 private:
  hb_buffer_t* buffer_;
};

// Shapes context[start, start + length) of one run; the rest of context is only there so
// that joining and kerning see their neighbours. Clusters come back as indices into context.
void Shape(hb_buffer_t* buf, const FontChain& fonts, std::span<const std::uint32_t> context,
           std::size_t start, std::size_t length, const Run& run) {
  hb_buffer_clear_contents(buf);
  hb_buffer_add_codepoints(buf, context.data(), static_cast<int>(context.size()),
                           static_cast<unsigned>(start), static_cast<int>(length));
  hb_buffer_set_direction(buf, (run.level % 2) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buf, run.script);
  hb_buffer_set_language(buf, fonts.HbLanguage());
  hb_shape(fonts.Hb(run.face), buf, nullptr, 0);
}

class ParagraphLayout {
 public:
  ParagraphLayout(const FontChain& fonts, std::span<const std::uint32_t> cps,
                  std::span<const std::size_t> bytes, hb_buffer_t* buf)
      : fonts_(fonts), cps_(cps), bytes_(bytes), buf_(buf) {}

  void LayOutInto(std::int32_t maxWidth, std::vector<LaidLine>& out) {
    const std::size_t n = cps_.size();
    if (n == 0) {
      out.push_back(EmptyLine(IsRightToLeft(fonts_.CurrentLanguage())));
      return;
    }
    ResolveLevels();
    ItemiseRuns();
    MeasureClusters();
    std::vector<bool> breaks = BreakOpportunities(cps_);
    for (std::size_t i = 0; i < n; ++i) {
      breaks[i] = breaks[i] && clusterStart_[i];
    }
    std::size_t s = 0;
    while (s < n) {
      std::size_t e = n;
      if (maxWidth > 0 && Width(s, n) > maxWidth) {
        std::size_t best = 0;
        std::size_t firstTooWide = n;
        for (std::size_t i = s + 1; i <= n; ++i) {
          if (i < n && !breaks[i]) {
            continue;
          }
          if (Width(s, i) <= maxWidth) {
            best = i;
          } else {
            firstTooWide = i;
            break;
          }
        }
        if (best != 0) {
          e = best;
        } else {
          // Not even the first word fits: cut it between clusters, at least one per line.
          e = NextCluster(s);
          while (e < firstTooWide) {
            const std::size_t next = NextCluster(e);
            if (next > firstTooWide || Width(s, next) > maxWidth) {
              break;
            }
            e = next;
          }
        }
      }
      out.push_back(Line(s, e));
      s = e;
    }
  }

 private:
  LaidLine EmptyLine(bool rtl) const {
    LaidLine line;
    line.ascent = fonts_.Ascender(FontChain::kLatin);
    line.descent = fonts_.Descender(FontChain::kLatin);
    line.rightToLeft = rtl;
    return line;
  }

  void ResolveLevels() {
    const std::size_t n = cps_.size();
    const auto len = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiCharType> types(n);
    fribidi_get_bidi_types(cps_.data(), len, types.data());
    std::vector<FriBidiBracketType> brackets(n);
    fribidi_get_bracket_types(cps_.data(), len, types.data(), brackets.data());
    // Weak directions: the first strong character decides, the language only breaks ties,
    // so an English name in an Arabic menu still reads left to right.
    FriBidiParType dir = IsRightToLeft(fonts_.CurrentLanguage()) ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
    std::vector<FriBidiLevel> levels(n, 0);
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &dir,
                                            levels.data()) == 0) {
      log::Warn("text: bidi resolution failed; drawing left to right");
      std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
      dir = FRIBIDI_PAR_LTR;
    }
    rtl_ = dir == FRIBIDI_PAR_RTL;
    levels_.assign(levels.begin(), levels.end());
  }

  void ItemiseRuns() {
    const std::size_t n = cps_.size();
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> raw(n);
    hb_script_t first = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < n; ++i) {
      raw[i] = hb_unicode_script(uf, cps_[i]);
      if (first == HB_SCRIPT_COMMON && !IsNeutralScript(raw[i])) {
        first = raw[i];
      }
    }
    // Spaces, digits and punctuation take the script of what precedes them so that they do
    // not split a shaping run (and the start takes the first real script).
    hb_script_t current = first;
    int prevFace = -1;
    for (std::size_t i = 0; i < n; ++i) {
      const bool neutral = IsNeutralScript(raw[i]);
      if (!neutral) {
        current = raw[i];
      }
      // Neutrals also stay in the face before them when it has them: a comma between two
      // Japanese words should not switch to the Latin face and back.
      int face = -1;
      if (prevFace >= 0 && neutral && fonts_.Covers(prevFace, cps_[i])) {
        face = prevFace;
      } else {
        face = fonts_.FirstCovering(cps_[i]);
      }
      if (face < 0) {
        face = prevFace >= 0 ? prevFace : fonts_.Order().front();
      }
      prevFace = face;
      if (runs_.empty() || runs_.back().face != face || runs_.back().script != current ||
          runs_.back().level != levels_[i]) {
        runs_.push_back({i, i + 1, face, current, levels_[i]});
      } else {
        runs_.back().end = i + 1;
      }
    }
  }

  // Advance per character (a cluster's advance sits on its first character) for wrapping.
  void MeasureClusters() {
    const std::size_t n = cps_.size();
    std::vector<std::int32_t> advance(n, 0);
    clusterStart_.assign(n, false);
    for (const auto& run : runs_) {
      Shape(buf_, fonts_, cps_, run.start, run.end - run.start, run);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf_, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf_, &count);
      for (unsigned g = 0; g < count; ++g) {
        advance[info[g].cluster] += pos[g].x_advance;
        clusterStart_[info[g].cluster] = true;
      }
    }
    prefix_.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
      prefix_[i + 1] = prefix_[i] + advance[i];
    }
  }

  std::size_t VisibleEnd(std::size_t s, std::size_t e) const {
    while (e > s && IsBreakingSpace(cps_[e - 1])) {
      --e;
    }
    return e;
  }

  std::int32_t Width(std::size_t s, std::size_t e) const {
    return prefix_[VisibleEnd(s, e)] - prefix_[s];
  }

  std::size_t NextCluster(std::size_t i) const {
    ++i;
    while (i < cps_.size() && !clusterStart_[i]) {
      ++i;
    }
    return i;
  }

  // Shapes [s, e) afresh (joining must not reach across the break) and puts the runs in
  // visual order.
  LaidLine Line(std::size_t s, std::size_t e) {
    LaidLine line = EmptyLine(rtl_);
    const std::size_t ve = VisibleEnd(s, e);
    const auto context = cps_.subspan(s, ve - s);
    struct Piece {
      int level;
      std::vector<PlacedGlyph> glyphs;
    };
    std::vector<Piece> pieces;
    for (const auto& run : runs_) {
      const std::size_t a = std::max(run.start, s);
      const std::size_t b = std::min(run.end, ve);
      if (a >= b) {
        continue;
      }
      Shape(buf_, fonts_, context, a - s, b - a, run);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf_, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf_, &count);
      Piece piece{run.level, {}};
      piece.glyphs.reserve(count);
      for (unsigned g = 0; g < count; ++g) {
        PlacedGlyph pg;
        pg.face = run.face;
        pg.glyph = info[g].codepoint;
        pg.x = pos[g].x_offset;
        pg.y = pos[g].y_offset;
        pg.advance = pos[g].x_advance;
        pg.byteOffset = bytes_[s + info[g].cluster];
        pg.found = info[g].codepoint != 0;
        piece.glyphs.push_back(pg);
      }
      line.ascent = std::max(line.ascent, fonts_.Ascender(run.face));
      line.descent = std::max(line.descent, fonts_.Descender(run.face));
      pieces.push_back(std::move(piece));
    }
    if (!pieces.empty()) {
      // Reverse every stretch at or above each level, highest first, down to the lowest odd one.
      int maxLevel = 0;
      int minLevel = 255;
      for (const Piece& p : pieces) {
        maxLevel = std::max(maxLevel, p.level);
        minLevel = std::min(minLevel, p.level);
      }
      const int lowestOdd = (minLevel % 2 != 0) ? minLevel : minLevel + 1;
      for (int lev = maxLevel; lev >= lowestOdd; --lev) {
        std::size_t i = 0;
        while (i < pieces.size()) {
          if (pieces[i].level < lev) {
            ++i;
            continue;
          }
          std::size_t j = i;
          while (j < pieces.size() && pieces[j].level >= lev) {
            ++j;
          }
          std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                       pieces.begin() + static_cast<std::ptrdiff_t>(j));
          i = j;
        }
      }
    }
    std::int32_t pen = 0;
    for (Piece& p : pieces) {
      for (PlacedGlyph& g : p.glyphs) {
        g.x += pen;
        pen += g.advance;
        line.glyphs.push_back(g);
      }
    }
    line.width = pen;
    return line;
  }

  const FontChain& fonts_;
  std::span<const std::uint32_t> cps_;
  std::span<const std::size_t> bytes_;
  hb_buffer_t* buf_;
  bool rtl_ = false;
  std::vector<int> levels_;
  std::vector<Run> runs_;
  std::vector<bool> clusterStart_;
  std::vector<std::int32_t> prefix_;
};

bool IsParagraphEnd(std::uint32_t cp) { return cp == '\n' || cp == '\r' || cp == 0x2029; }

// Controls have no glyph anywhere; drop them, except that a tab reads as a space.
bool IsDroppedControl(std::uint32_t cp) {
  return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::vector<LaidLine> LayOut(const FontChain& fonts, const DecodedText& text,
                             std::int32_t maxWidth26) {
  std::vector<LaidLine> lines;
  if (text.codepoints.empty()) {
    return lines;
  }
  Buffer buffer;
  std::vector<std::uint32_t> cps;
  std::vector<std::size_t> bytes;
  const auto& in = text.codepoints;
  for (std::size_t i = 0; i <= in.size(); ++i) {
    if (i < in.size() && !IsParagraphEnd(in[i])) {
      if (!IsDroppedControl(in[i])) {
        cps.push_back(in[i] == '\t' ? std::uint32_t{' '} : in[i]);
        bytes.push_back(text.byteOffsets[i]);
      }
      continue;
    }
    ParagraphLayout(fonts, cps, bytes, buffer.get()).LayOutInto(maxWidth26, lines);
    cps.clear();
    bytes.clear();
    if (i + 1 < in.size() && in[i] == '\r' && in[i + 1] == '\n') {
      ++i;
    }
  }
  return lines;
}

}  // namespace eng::text
