// Renders one line per shipped language into a PNG so a person can check the faces, Arabic
// joining and direction at a glance: render_text_samples [out.png] [font dir].
#include <algorithm>
#include <cstdio>
#include <string>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/Picture.h"
#include "engine/Png.h"
#include "engine/frontend/TextRenderer.h"
#include "tools/language_samples.h"

namespace {

// Besides one line per language: digits inside Arabic, and wrapped CJK with its own faces.
const LanguageSample kExtraSamples[] = {
    {"ar", "العب abc 123 الآن"},
    {"ja", "直角の骨と写真。\n天気が良い日は、外で遊びましょう。画面をタップするとゲームが始まります。"},
    {"zh-CN", "直角的骨头和写真。"},
};

// An opaque RGB page, three bytes per pixel, row by row from the top, onto which main blends the
// rendered bitmaps. main works in two passes: it renders every line first to learn the page
// height, then sizes rgb and draws. rgb must hold width * height * 3 bytes before Draw runs, since
// Draw never grows it.
struct Canvas {
  int width, height;
  std::vector<unsigned char> rgb;
  // Straight-alpha text over the canvas at (x, y) of the bitmap's top-left corner.
  void Draw(const eng::TextBitmap& b, int x, int y) {
    for (int row = 0; row < b.height; ++row) {
      for (int col = 0; col < b.width; ++col) {
        const int cx = x + col, cy = y + row;
        // Clips pixel by pixel, so a bitmap may hang over any edge; x and y can be negative once
        // padding is subtracted.
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        const auto* src = &b.rgba[static_cast<std::size_t>((row * b.width + col) * 4)];
        auto* dst = &rgb[static_cast<std::size_t>((cy * width + cx) * 3)];
        const unsigned a = src[3];
        for (int c = 0; c < 3; ++c) {
          // Adding 127 rounds the division to nearest: source 20 at alpha 128 over white gives
          // (2560 + 32385 + 127) / 255 = 137.
          dst[c] = static_cast<unsigned char>((src[c] * a + dst[c] * (255 - a) + 127) / 255);
        }
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "docs/text/font_samples.png";
  const std::string fontDir = argc > 2 ? argv[2] : "";
  auto text = eng::TextRenderer::Create(fontDir);
  if (!text) {
    std::fprintf(stderr, "fonts missing: install fonts-noto-core fonts-noto-ui-core fonts-noto-cjk\n");
    return 1;
  }
  constexpr int kLabelWidth = 90, kTextWidth = 760, kMargin = 16;
  eng::TextStyle label;
  label.sizePx = 18;
  label.color = {0.45f, 0.45f, 0.5f, 1};
  eng::TextStyle line;
  line.sizePx = 34;
  line.color = {0.08f, 0.08f, 0.12f, 1};
  line.wrap = true;
  line.maxWidthPx = kTextWidth;

  std::vector<std::shared_ptr<const eng::TextBitmap>> labels, lines;
  int height = kMargin;
  std::vector<LanguageSample> samples(std::begin(kLanguageSamples), std::end(kLanguageSamples));
  samples.insert(samples.end(), std::begin(kExtraSamples), std::end(kExtraSamples));
  for (const LanguageSample& s : samples) {
    // The language is state kept in the renderer, and the label below switches it to "en", so it
    // has to be set again for each sample before the glyph check and the render.
    text->SetLanguage(s.language);
    if (!text->AllGlyphsFound(s.line)) {
      // Just a warning: the sample is still drawn, and the exit code does not change.
      std::fprintf(stderr, "warning: %s sample has glyphs no font covers\n", s.language);
    }
    lines.push_back(text->Render(s.line, line));
    text->SetLanguage("en");
    labels.push_back(text->Render(s.language, label));
    // Counts the row without its padding, plus a 10 px gap: a bitmap 60 high with padPx 4 adds 60
    // - 8 + 10 = 62.
    height += lines.back()->height - 2 * lines.back()->padPx + 10;
  }
  Canvas canvas{kMargin * 2 + kLabelWidth + kTextWidth, height + kMargin, {}};
  canvas.rgb.assign(static_cast<std::size_t>(canvas.width * canvas.height * 3), 255);
  int y = kMargin;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& l = *lines[i];
    // Puts the label on the same baseline as its sample. With baselinePx 40 and padPx 4 for the
    // line, 20 and 2 for the label, the label's top is y + 36 - 18 - 2 = y + 16, and both
    // baselines fall at y + 36.
    canvas.Draw(*labels[i], kMargin - labels[i]->padPx,
                y + l.baselinePx - l.padPx - (labels[i]->baselinePx - labels[i]->padPx) - labels[i]->padPx);
    canvas.Draw(l, kMargin + kLabelWidth - l.padPx, y - l.padPx);
    // Must advance by the same amount as the height sum above, or rows would run past the canvas.
    y += l.height - 2 * l.padPx + 10;
    for (int x = kMargin; x < canvas.width - kMargin; ++x) {
      // The separator sits in the middle of the 10 px gap. This write has no clipping; the last
      // rule stays inside because the canvas is kMargin taller than the final y.
      auto* p = &canvas.rgb[static_cast<std::size_t>(((y - 5) * canvas.width + x) * 3)];
      p[0] = p[1] = p[2] = 225;
    }
  }
  eng::Picture picture;
  picture.width = canvas.width;
  picture.height = canvas.height;
  picture.channels = 3;
  // The move gives up the pixels, so after this canvas is read just for its width and height.
  picture.pixels = std::move(canvas.rgb);
  if (!eng::png::SaveFile(picture, out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("wrote %s (%dx%d)\n", out.c_str(), canvas.width, canvas.height);
  return 0;
}
