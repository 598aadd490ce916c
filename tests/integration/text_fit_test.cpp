// Every term in every language, laid out with the real fonts in the box it shows in,
// on each aspect class: a line wider than its box, a text taller than its box, a word
// broken between letters or a character no font has is a failure naming the term,
// the language and the box.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "engine/frontend/TextRenderer.h"
#include "game/Game.h"
#include "game/core/Const.h"
#include "game/core/Localization.h"
#include "game/core/Localize.h"
#include "support/temp_dir.h"

namespace {

struct Aspect {
  const char* name;
  int w, h;
};

const Aspect kAspects[] = {
    {"standard", 1080, 1920}, {"3_4", 1536, 2048}, {"9_19_5", 1080, 2340}, {"1_2", 1080, 2160}, {"41_59", 1640, 2360}};

// Templates (not scenes or tables) that name a term: each is built once on the board canvas.
std::vector<std::string> TemplatesWithTerms() {
  std::vector<std::string> out;
  const std::filesystem::path root(OBS_CONTENT_DIR);
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".json") continue;
    // The path relative to the content root, without its extension, is the name Instantiate takes
    // below: Board/X.json becomes Board/X.
    const auto rel = std::filesystem::relative(e.path(), root).replace_extension("").generic_string();
    if (rel.rfind("Scenes/", 0) == 0 || rel.rfind("Data/", 0) == 0) continue;
    std::ifstream in(e.path());
    std::stringstream ss;
    ss << in.rdbuf();
    // A plain text search; the quotes are part of it, so a longer word that merely contains
    // Localize does not match.
    if (ss.str().find("\"Localize\"") != std::string::npos) out.push_back(rel);
  }
  // Directory iteration has no fixed order; sorting builds the templates in the same order on each
  // run.
  std::sort(out.begin(), out.end());
  return out;
}

// Takes objects that carry both components. Active state is not looked at, so texts that are
// hidden at the moment are measured too. The object must not be null.
void CollectTexts(eng::Object* o, std::vector<eng::Object*>& out) {
  if (o->GetComponent<game::Localize>() && o->GetComponent<eng::Text>()) out.push_back(o);
  for (std::size_t i = 0; i < o->childCount(); ++i) CollectTexts(o->child(i), out);
}

// Multiplies the vertical scales from the object up to, but not including, its canvas, whose own
// factor the caller applies separately. A label at 0.5 under a parent at 1.2 gives 0.6.
float InterfaceScale(const eng::Object& obj) {
  float s = 1;
  for (const eng::Object* o = &obj; o && !o->GetComponent<eng::Canvas>(); o = o->parent()) s *= o->localScale().y;
  return s;
}

// In these languages a line may end between two characters without a space, so the broken word
// test is left out for them.
bool BreaksBetweenLetters(std::string_view code) {
  return code == "ja" || code == "zh-CN" || code == "zh-TW" || code == "ko";
}

// Byte offsets at which each line after the first starts.
std::vector<std::size_t> LineStarts(const std::vector<eng::TextGlyph>& glyphs) {
  std::map<int, std::size_t> first;
  for (const auto& g : glyphs) {
    auto [it, fresh] = first.emplace(g.line, g.byteOffset);
    if (!fresh) it->second = std::min(it->second, g.byteOffset);
  }
  std::vector<std::size_t> out;
  for (const auto& [line, offset] : first)
    if (line > 0) out.push_back(offset);
  return out;
}

class TextFit : public ::testing::TestWithParam<Aspect> {};

TEST_P(TextFit, EveryTermFitsItsBoxInEveryLanguage) {
  const Aspect a = GetParam();
  auto fonts = eng::TextRenderer::Create();
  ASSERT_TRUE(fonts) << "the Noto fonts are missing (tools/setup.sh installs them)";
  const auto save = testsupport::MakeTempDir(std::string("obs_text_fit_") + a.name + "_");
  eng::TestPlatform platform;
  platform.SetScreenSize(a.w, a.h);
  eng::RecordingAudio audio;
  {
    game::Game g(OBS_CONTENT_DIR, save, platform, audio);
    ASSERT_TRUE(g.Boot());
    // Counts term and language pairs that were measured; the check at the end fails if there were
    // none, so the test cannot pass by finding nothing.
    int checked = 0;
    auto check = [&](eng::Object* o) {
      const auto* label = o->GetComponent<eng::Text>();
      const auto* localize = o->GetComponent<game::Localize>();
      std::vector<std::string> terms;
      if (!localize->m_Term.empty()) terms.push_back(localize->m_Term);
      // A label with a group can show any term that starts with that prefix, so each of them is
      // tried in its box. The label's own term is already in the list and is not added twice.
      if (!localize->m_TermGroup.empty()) {
        for (const auto& [t, row] : g.resources().Json(game::kTermTablePath)->at("terms").items())
          if (t.rfind(localize->m_TermGroup, 0) == 0 && t != localize->m_Term) terms.push_back(t);
        EXPECT_GT(terms.size(), 1u) << o->Path() << ": no term starts with " << localize->m_TermGroup;
      }
      const auto rect = eng::ui::ScreenRect(*o, a.w, a.h);
      const eng::Canvas* canvas = eng::ui::CanvasOf(*o);
      // Without a rectangle or a canvas there is no box in pixels to compare with.
      if (!rect || !canvas) return;
      const float k = canvas->ScaleFactor(a.w, a.h);
      eng::TextStyle style;
      // As the renderer sizes it, but measured without the box's clipping.
      style.sizePx = std::round(label->m_FontSize * k * InterfaceScale(*o) * 4.f) / 4.f;
      style.wrap = label->m_Wrap;
      // A width of 0 sets no limit, so an unwrapped line shows its full length. A wrapped box is
      // therefore kept at 1 or more.
      style.maxWidthPx = label->m_Wrap ? std::max(1, static_cast<int>(std::lround(rect->w))) : 0;
      const float boxW = rect->w, boxH = rect->h;
      const std::string box = o->Path() + " (" + std::to_string(std::lround(boxW)) + "x" +
                              std::to_string(std::lround(boxH)) + " px, font " + std::to_string(style.sizePx) + " px)";
      for (const std::string& term : terms)
        for (int l = 0; l < game::Const::Language::COUNT; ++l) {
          const std::string code(game::Localization::CodeFor(l));
          // The renderer holds the language as state, so it is set before the glyph check, the
          // drawing and the layout of each text.
          fonts->SetLanguage(code);
          const std::string s = game::Localization::Text(&g.resources(), term, code);
          const std::string where = "term \"" + term + "\", language " + code + ", box " + box + ": ";
          EXPECT_TRUE(fonts->AllGlyphsFound(s)) << where << "a character no font draws";
          const auto bitmap = fonts->Render(s, style);
          // Inside a lambda a failed ASSERT returns from the lambda only: the rest of this box is
          // dropped and the test goes on with the next one.
          ASSERT_TRUE(bitmap);
          // The bitmap has padding on both sides that is not part of the text: 220 px wide with a
          // padding of 10 is 200 px of text.
          const int textW = bitmap->width - 2 * bitmap->padPx;
          const int textH = bitmap->height - 2 * bitmap->padPx;
          // One pixel of slack for rounding: in a box 300.4 px wide a line of 301 passes and one
          // of 302 fails.
          EXPECT_LE(textW, boxW + 1) << where << "a line " << textW << " px wide overflows";
          EXPECT_LE(textH, boxH + 1) << where << bitmap->lineCount << " lines, " << textH << " px tall, are cut";
          if (label->m_Wrap && !BreaksBetweenLetters(code)) {
            for (std::size_t at : LineStarts(fonts->Layout(s, style))) {
              // The byte before a line start tells whether the break was a fair one. "well-known"
              // split at offset 5 has '-' before it and passes; split at 2 it has 'e' and fails.
              const char before = at > 0 ? s[at - 1] : ' ';
              EXPECT_TRUE(before == ' ' || before == '\n' || before == '-' || before == '/')
                  << where << "a word is broken at \"" << s.substr(at > 4 ? at - 4 : 0, 10) << "\"";
            }
          }
          ++checked;
        }
    };
    // The loading scene's texts, while it is on show.
    g.Step(1.f / 60.f);
    g.EndFrame();
    std::vector<eng::Object*> loading;
    for (eng::Object* root : g.world().Roots()) CollectTexts(root, loading);
    EXPECT_FALSE(loading.empty());
    // Measured before any further frame runs, because the loop below leaves this scene and its
    // objects with it.
    for (eng::Object* o : loading) check(o);
    for (int i = 0; i < 400 && g.world().sceneName() != "Scenes/title"; ++i) {
      g.Step(1.f / 60.f);
      g.EndFrame();
    }
    g.Step(1.f / 60.f);
    g.EndFrame();
    eng::Object* boards = g.world().FindPath("/CanvasUI/Panel/BoardCanvas");
    ASSERT_NE(boards, nullptr);
    // All templates stay on the canvas together. That does no harm here, since each text is
    // compared only with its own box.
    for (const auto& path : TemplatesWithTerms()) {
      EXPECT_NE(g.world().Instantiate(path, boards), nullptr) << path;
    }
    g.Step(1.f / 60.f);

    std::vector<eng::Object*> texts;
    // Starts from the roots, so the title scene's own terms are measured along with those of the
    // templates.
    for (eng::Object* root : g.world().Roots()) CollectTexts(root, texts);
    ASSERT_FALSE(texts.empty());
    for (eng::Object* o : texts) check(o);
    EXPECT_GT(checked, 0);
  }
  // Comes after the block above, when the game that used the folder is gone.
  std::filesystem::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, TextFit, ::testing::ValuesIn(kAspects),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
