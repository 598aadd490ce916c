/*
 * Checks TextRenderer along two routes: Layout gives positioned glyphs tied to byte offsets in the
 * source text, and Render gives an RGBA bitmap whose alpha channel is measured as ink. The helpers
 * turn these into extents, centres and gaps, which are compared with tolerances instead of stored
 * images. The language is state kept by the renderer and affects later calls, so tests that depend
 * on it set it first. The Noto fonts must be installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/frontend/TextRenderer.h"
#include "tools/language_samples.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFontHelp =
    "the Noto fonts are missing: install the Debian packages fonts-noto-core, fonts-noto-ui-core "
    "and fonts-noto-cjk (tools/setup.sh does)";

// Bounds and centre of the inked pixels. The minimums start high and the maximums at -1, so the
// first inked pixel sets all four. Pixels at x 10 and 13 give count 2, sumX 23 and a centre of
// 11.5.
struct Ink {
  int minX = std::numeric_limits<int>::max(), maxX = -1;
  int minY = std::numeric_limits<int>::max(), maxY = -1;
  long count = 0;
  double sumX = 0, sumY = 0;
  // A blank bitmap gives -1, which avoids dividing by zero and cannot be mistaken for a pixel
  // position.
  double CentreX() const { return count > 0 ? sumX / static_cast<double>(count) : -1; }
  double CentreY() const { return count > 0 ? sumY / static_cast<double>(count) : -1; }
};

Ink InkOf(const eng::TextBitmap& b) {
  Ink ink;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      // Rows follow each other without gaps, four bytes to a pixel with alpha last. In a bitmap 10
      // wide, the pixel at x 2, y 1 has its alpha at (10 + 2) * 4 + 3 = 51. Faint edge pixels
      // count as ink too.
      if (b.rgba[static_cast<std::size_t>((y * b.width + x) * 4 + 3)] > 0) {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
        ++ink.count;
        ink.sumX += x;
        ink.sumY += y;
      }
    }
  }
  return ink;
}

// Columns without any ink strictly between the first and the last inked column.
int EmptyInteriorColumns(const eng::TextBitmap& b) {
  std::vector<bool> inked(static_cast<std::size_t>(b.width), false);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      if (b.rgba[static_cast<std::size_t>((y * b.width + x) * 4 + 3)] > 0) {
        inked[static_cast<std::size_t>(x)] = true;
      }
    }
  }
  const auto first = std::find(inked.begin(), inked.end(), true);
  // base() of the reverse search points just past the last inked column. With columns 0 1 0 0 1 0
  // the range covers indices 1 to 4 and holds two empty ones, so the result is 2. Without ink,
  // first is the end and last the beginning, so the test below yields 0.
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  return first < last ? static_cast<int>(std::count(first, last, false)) : 0;
}

// The glyph drawing the character that starts at byte offset `at` of the source.
const eng::TextGlyph* GlyphAt(const std::vector<eng::TextGlyph>& glyphs, std::size_t at) {
  // Null means no glyph starts at that byte, so callers check before using the result. The pointer
  // reaches into the caller's vector and is valid only as long as that is.
  for (const auto& g : glyphs) {
    if (g.byteOffset == at) {
      return &g;
    }
  }
  return nullptr;
}

// The map puts the lines in order of their index. A line without glyphs gets no entry, so the
// map's size equals the line count only when every line draws something.
std::map<int, std::vector<eng::TextGlyph>> ByLine(const std::vector<eng::TextGlyph>& glyphs) {
  std::map<int, std::vector<eng::TextGlyph>> lines;
  for (const auto& g : glyphs) {
    lines[g.line].push_back(g);
  }
  return lines;
}

// How wide one laid-out line is, and where in the text (bytes) it starts.
struct LineExtent {
  float width = 0;
  std::size_t firstByte = 0;
};
// Needs at least one glyph, which each group from ByLine has. The smallest byte offset is searched
// for because glyph order need not follow text order in right-to-left runs. Glyphs at x 0 and 20,
// each advancing 20, give a width of 40.
LineExtent Extent(const std::vector<eng::TextGlyph>& glyphs, std::size_t textSize) {
  float left = glyphs.front().x, right = glyphs.front().x;
  std::size_t firstByte = textSize;
  for (const auto& g : glyphs) {
    left = std::min(left, g.x);
    right = std::max(right, g.x + g.advance);
    firstByte = std::min(firstByte, g.byteOffset);
  }
  return {right - left, firstByte};
}

class TextTest : public ::testing::Test {
 protected:
  // Each test gets a new renderer, so neither language nor cached bitmaps carry over. A failed
  // assertion here also keeps the test body from running on a null pointer.
  void SetUp() override {
    text = eng::TextRenderer::Create();
    ASSERT_NE(text, nullptr) << kFontHelp;
  }
  // Sets only size and opaque white; the rest keeps the defaults of TextStyle, so each test
  // changes just what it examines.
  eng::TextStyle Style(float size = 24) const {
    eng::TextStyle s;
    s.sizePx = size;
    s.color = {1, 1, 1, 1};
    return s;
  }
  std::unique_ptr<eng::TextRenderer> text;
};

TEST_F(TextTest, EveryLanguageDrawsItsLineWithoutMissingGlyphs) {
  for (const LanguageSample& s : kLanguageSamples) {
    SCOPED_TRACE(s.language);
    text->SetLanguage(s.language);
    EXPECT_EQ(text->Language(), s.language);
    // Checked apart from the ink below, because a placeholder box for a missing glyph would leave
    // ink as well.
    EXPECT_TRUE(text->AllGlyphsFound(s.line)) << "some character has no glyph; " << kFontHelp;
    const auto bitmap = text->Render(s.line, Style());
    ASSERT_GT(bitmap->width, 0);
    EXPECT_EQ(bitmap->lineCount, 1);
    EXPECT_EQ(bitmap->rgba.size(), static_cast<std::size_t>(bitmap->width * bitmap->height * 4));
    // A line of a dozen characters at 24 px inks well over a few hundred pixels.
    EXPECT_GT(InkOf(*bitmap).count, 500);
  }
}

TEST(TextFontsTest, MissingFontsAreReported) {
  EXPECT_EQ(eng::TextRenderer::Create("/nonexistent/font/dir"), nullptr);

  // With only the Latin face, CJK and Arabic have nowhere to go and must count as tofu.
  fs::path latin;
  // With an error code, an unreadable directory ends the search instead of throwing, and the
  // assertion after the loop reports the missing font.
  std::error_code ec;
  for (fs::recursive_directory_iterator it("/usr/share/fonts", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() == "NotoSans-Regular.ttf") {
      latin = it->path();
      break;
    }
  }
  ASSERT_FALSE(latin.empty()) << kFontHelp;
  const fs::path dir = testsupport::MakeTempDir("text_test_latin_only_");
  // A directory holding just this one face keeps the other installed fonts from filling in.
  fs::copy_file(latin, dir / latin.filename());
  auto text = eng::TextRenderer::Create(dir.string());
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->AllGlyphsFound("Start"));
  EXPECT_FALSE(text->AllGlyphsFound("点击开始"));
  EXPECT_FALSE(text->AllGlyphsFound("Start انقر"));
  // The text is four bytes but two characters. The one without a face still gets a glyph, marked
  // as not found, so the layout keeps its place.
  const auto glyphs = text->Layout("a点", eng::TextStyle{});
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_TRUE(glyphs[0].found);
  EXPECT_FALSE(glyphs[1].found);
  fs::remove_all(dir);
}

TEST_F(TextTest, ArabicRunsRightToLeftAndJoins) {
  text->SetLanguage("ar");
  const std::string line = "انقر على الشاشة";
  const auto glyphs = text->Layout(line, Style());
  const auto* first = GlyphAt(glyphs, 0);
  const auto* last = GlyphAt(glyphs, line.rfind("\xd8\xa9"));  // final teh marbuta
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  for (const auto& g : glyphs) {
    // Not strict, because the loop also meets the first and the last glyph themselves.
    EXPECT_LE(g.x, first->x) << "the first character must be the rightmost glyph";
    EXPECT_GE(g.x, last->x) << "the last character must be the leftmost glyph";
  }

  // Joined letters share one baseline stroke; kept apart by ZWNJ they leave gaps.
  const auto joined = text->Render("ببببب", Style(48));
  EXPECT_EQ(EmptyInteriorColumns(*joined), 0);
  const auto apart = text->Render("ب\u200cب\u200cب", Style(48));
  EXPECT_GT(EmptyInteriorColumns(*apart), 0);

  // Start alignment puts an Arabic line against the right edge of its box.
  eng::TextStyle boxed = Style();
  boxed.maxWidthPx = 600;
  const Ink ink = InkOf(*text->Render(line, boxed));
  // All ink must lie in the right half of the 600 px box; a line starting at the left edge would
  // have ink near 0.
  EXPECT_GT(ink.minX, 300);
}

TEST_F(TextTest, LatinAndDigitsKeepTheirOrderInsideArabic) {
  text->SetLanguage("ar");
  const std::string line = "العب abc 123 الآن";
  const auto glyphs = text->Layout(line, Style());
  std::vector<float> xs;
  for (char c : std::string("abc123")) {
    // Each of these characters occurs once in the line, and an ASCII byte never appears inside a
    // multi-byte UTF-8 sequence, so find gives the exact offset.
    const auto* g = GlyphAt(glyphs, line.find(c));
    ASSERT_NE(g, nullptr) << c;
    xs.push_back(g->x);
  }
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end())) << "'abc 123' must read left to right";
  // is_sorted also accepts equal positions, so this rules out all six glyphs being stacked on one
  // spot.
  EXPECT_LT(xs.front(), xs.back());
  // The embedded run sits between the Arabic words: the first word right of it, the last left.
  const auto* firstWord = GlyphAt(glyphs, 0);
  const auto* lastWord = GlyphAt(glyphs, line.rfind(' ') + 1);
  ASSERT_NE(firstWord, nullptr);
  ASSERT_NE(lastWord, nullptr);
  EXPECT_GT(firstWord->x, xs.back());
  EXPECT_LT(lastWord->x, xs.front());

  // An English line stays left to right even while the language is Arabic.
  const auto latin = text->Layout("abc", Style());
  ASSERT_EQ(latin.size(), 3u);
  EXPECT_LT(latin[0].x, latin[2].x);
}

TEST_F(TextTest, CjkWrapsBetweenCharactersButNotBeforeSmallKanaOrClosingMarks) {
  const std::string nostart[] = {"ッ", "ー", "。", "、", "ょ"};
  const struct {
    const char* language;
    const char* line;
  } cases[] = {
      {"ja", "画面をタップしてスタート。天気が良い日は、外で遊びましょう。"},
      {"zh-CN", "点击屏幕开始游戏，祝你玩得开心。"},
      {"ko", "화면을탭하여시작하세요"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    text->SetLanguage(c.language);
    eng::TextStyle s = Style(20);
    s.wrap = true;
    // At 20 px, five ideographs take 100 px and a sixth would need 120, so full lines hold five.
    s.maxWidthPx = 110;  // five and a half ideographs
    const std::string line = c.line;
    const auto lines = ByLine(text->Layout(line, s));
    EXPECT_GT(lines.size(), 2u);
    std::size_t glyphCount = 0;
    for (const auto& [index, glyphs] : lines) {
      const auto [width, firstByte] = Extent(glyphs, line.size());
      // The extra half pixel absorbs rounding in the summed advances.
      EXPECT_LE(width, 110.5f) << "line " << index;
      // The last line holds whatever is left and may be short. The others may hold four instead of
      // five, since a character can move down to keep a forbidden mark off the start of the next
      // line.
      if (index + 1 < static_cast<int>(lines.size())) {
        EXPECT_GE(glyphs.size(), 4u) << "line " << index << " was broken too early";
      }
      for (const std::string& mark : nostart) {
        EXPECT_NE(line.compare(firstByte, mark.size(), mark), 0) << "line " << index << " starts with " << mark;
      }
      glyphCount += glyphs.size();
    }
    // The samples contain no spaces, so wrapping has nothing to drop and the glyph count must
    // equal that of the unwrapped text.
    EXPECT_EQ(glyphCount, text->Layout(line, Style(20)).size()) << "wrapping lost or added glyphs";
    EXPECT_EQ(text->Render(line, s)->lineCount, static_cast<int>(lines.size()));
  }
}

TEST_F(TextTest, OtherScriptsWrapAtSpacesAndLongWordsStillFit) {
  const struct {
    const char* language;
    const char* line;
    // True for the single long word, which has no space to break at and can only fit the width by
    // being split.
    bool splitsWords;
  } cases[] = {
      {"en", "Tap anywhere to start the game", false},
      {"ru", "Коснитесь экрана, чтобы начать", false},
      {"de", "Bildschirmberührungsempfindlichkeit", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    text->SetLanguage(c.language);
    eng::TextStyle s = Style(20);
    s.wrap = true;
    s.maxWidthPx = 120;
    const std::string line = c.line;
    const auto lines = ByLine(text->Layout(line, s));
    EXPECT_GT(lines.size(), 1u);
    for (const auto& [index, glyphs] : lines) {
      const auto [width, firstByte] = Extent(glyphs, line.size());
      EXPECT_LE(width, 120.5f) << "line " << index;
      if (!c.splitsWords) {
        // A wrapped line must begin at the byte right after a space. The test for 0 comes first,
        // so the index never goes below the start of the text.
        EXPECT_TRUE(firstByte == 0 || line[firstByte - 1] == ' ') << "line " << index << " splits a word";
      }
    }
  }
}

TEST_F(TextTest, AlignmentMovesTheInk) {
  const struct {
    eng::TextStyle::Align align;
    const char* language;
    double minCentre, maxCentre;  // ink centre as a fraction of the box width
  } cases[] = {
      {eng::TextStyle::Align::Left, "en", 0.0, 0.15},
      {eng::TextStyle::Align::Center, "en", 0.4, 0.6},
      {eng::TextStyle::Align::Right, "en", 0.85, 1.0},
      {eng::TextStyle::Align::Start, "en", 0.0, 0.15},
      {eng::TextStyle::Align::Start, "ar", 0.85, 1.0},
      {eng::TextStyle::Align::Left, "ar", 0.0, 0.15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.language << " align " << static_cast<int>(c.align));
    text->SetLanguage(c.language);
    eng::TextStyle s = Style();
    s.maxWidthPx = 400;
    s.hAlign = c.align;
    const auto bitmap = text->Render(std::string(c.language) == "ar" ? "ابدأ" : "Go", s);
    EXPECT_EQ(bitmap->width, 400 + 2 * bitmap->padPx);
    // Removing the padding turns bitmap columns into box positions. With a padding of 4, ink
    // centred at 204 gives (204 - 4) / 400 = 0.5.
    const double centre = (InkOf(*bitmap).CentreX() - bitmap->padPx) / 400.0;
    EXPECT_GE(centre, c.minCentre);
    EXPECT_LE(centre, c.maxCentre);
  }
}

TEST_F(TextTest, LinesStackAndVerticalAlignmentMovesThem) {
  const auto one = text->Render("one", Style());
  const auto three = text->Render("one\ntwo\r\nthree", Style());
  EXPECT_EQ(three->lineCount, 3);
  // Padding is added once per side of the bitmap, not per line, so it is taken off before heights
  // are compared.
  const int lineHeight = one->height - 2 * one->padPx;
  EXPECT_NEAR(three->height - 2 * three->padPx, 3 * lineHeight, 3);
  const auto glyphs = text->Layout("one\ntwo\r\nthree", Style());
  EXPECT_EQ(glyphs.front().line, 0);
  EXPECT_EQ(glyphs.back().line, 2);
  // Offsets count bytes of the original text, with both bytes of the CR LF pair included: the
  // string is 14 bytes long and its last letter sits at 13.
  EXPECT_EQ(glyphs.back().byteOffset, std::string("one\ntwo\r\nthree").size() - 1);

  // A blank line still takes its height.
  EXPECT_EQ(text->Render("one\n\nthree", Style())->lineCount, 3);

  const struct {
    eng::TextStyle::VAlign align;
    double minCentre, maxCentre;  // ink centre as a fraction of the box height
  } cases[] = {
      {eng::TextStyle::VAlign::Top, 0.0, 0.2},
      {eng::TextStyle::VAlign::Middle, 0.4, 0.6},
      {eng::TextStyle::VAlign::Bottom, 0.8, 1.0},
  };
  for (const auto& c : cases) {
    eng::TextStyle s = Style();
    s.boxHeightPx = 300;
    s.vAlign = c.align;
    const auto bitmap = text->Render("Go", s);
    // The bitmap takes the height of the box, not of the text, which leaves room for the single
    // line to move.
    EXPECT_EQ(bitmap->height, 300 + 2 * bitmap->padPx);
    const double centre = (InkOf(*bitmap).CentreY() - bitmap->padPx) / 300.0;
    EXPECT_GE(centre, c.minCentre) << static_cast<int>(c.align);
    EXPECT_LE(centre, c.maxCentre) << static_cast<int>(c.align);
  }
}

TEST_F(TextTest, CacheKeysOnTextStyleAndLanguage) {
  text->SetLanguage("ja");
  const auto ja = text->Render("直骨", Style(48));
  // This compares pointers, so it demands the very same bitmap and not merely equal pixels.
  EXPECT_EQ(text->Render("直骨", Style(48)), ja) << "a repeated string should come from the cache";
  EXPECT_NE(text->Render("直骨", Style(50)), ja);

  // The same ideographs take the regional face of the language, so the ink differs.
  text->SetLanguage("zh-CN");
  const auto zh = text->Render("直骨", Style(48));
  ASSERT_NE(zh, ja);
  // Equal widths make sure the comparison below sees a difference in the drawn shapes, not in the
  // bitmap size.
  ASSERT_EQ(zh->width, ja->width);
  EXPECT_NE(zh->rgba, ja->rgba) << "zh-CN drew with the Japanese face";
}

TEST(TextCacheTest, EvictsLeastRecentlyUsed) {
  eng::TextStyle s;
  s.maxWidthPx = 200;  // equal widths give equal bitmap sizes
  auto probe = eng::TextRenderer::Create();
  ASSERT_NE(probe, nullptr) << kFontHelp;
  // Measured with a separate renderer, because the budget has to be known when the tested one is
  // created.
  const std::size_t size = probe->Render("A", s)->rgba.size();
  // Room for two bitmaps and their bookkeeping, not three.
  auto text = eng::TextRenderer::Create({}, 2 * size + size / 2);
  const auto a = text->Render("A", s);
  const auto b = text->Render("B", s);
  EXPECT_EQ(text->Render("A", s), a);  // A is now the most recent
  text->Render("C", s);                // evicts B
  // A is looked up before B on purpose. Rendering B again stores it anew, and at that point A
  // would be the older of A and C and be evicted itself.
  EXPECT_EQ(text->Render("A", s), a);
  EXPECT_NE(text->Render("B", s), b);
}

TEST_F(TextTest, BadInputDrawsSomethingSafe) {
  // Malformed UTF-8 draws replacement characters instead of failing.
  const auto bad = text->Render("ok \xff\xc0 ok", Style());
  EXPECT_GT(InkOf(*bad).count, 0);
  // The replacement character has a glyph of its own, so a malformed byte does not count as
  // missing.
  EXPECT_TRUE(text->AllGlyphsFound("ok \xff ok"));

  eng::TextStyle nan = Style();
  // A size that is not a number and a negative line spacing are given together, and ink must still
  // appear.
  nan.sizePx = std::numeric_limits<float>::quiet_NaN();
  nan.lineSpacing = -3;
  EXPECT_GT(InkOf(*text->Render("Go", nan)).count, 0);

  eng::TextStyle huge = Style();
  huge.sizePx = 1e9f;
  EXPECT_LE(text->Render("Go", huge)->height, 8192);

  text->SetLanguage("xx-unknown");
  // An unknown language falls back to English, whatever was set before.
  EXPECT_EQ(text->Language(), "en");
  text->SetLanguage("ZH_tw");
  // Letter case and the underscore are normalised to the usual form of the tag.
  EXPECT_EQ(text->Language(), "zh-TW");

  const auto empty = text->Render("", Style());
  // The product is tested because one zero dimension is enough to make the bitmap empty.
  EXPECT_EQ(empty->width * empty->height, 0);
  EXPECT_TRUE(empty->rgba.empty());
}

}  // namespace
