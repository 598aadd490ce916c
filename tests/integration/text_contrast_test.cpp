// Every text of the title, play and clear faces stands out from what is drawn behind
// it (the room, a plate, a button), on one screen of each aspect class: the frame is
// drawn once without the texts and the contrast ratio of each text's colour against
// the mean colour behind it must reach 3:1, the usual floor for large interface text.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "engine/frontend/Renderer.h"
#include "game/Game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct AspectClass {
  const char* name;
  int width, height;
};

// The names become part of a temp folder name and of the test names, where GoogleTest takes only
// letters, digits and underscores, hence "1_2" for 1:2.
constexpr AspectClass kClasses[] = {
    {"standard", 1080, 1920}, {"1_2", 1080, 2160}, {"3_4", 1536, 2048}, {"41_59", 1640, 2360}, {"9_19_5", 1080, 2340},
};

constexpr float kMinContrast = 3.f;

// Relative luminance of an sRGB colour, channels 0..1.
float Luminance(float r, float g, float b) {
  // Undoes the sRGB curve, linear near black and a power above it: a channel of 0.5 becomes about
  // 0.21. The weights below add up to 1, so white has a luminance of 1.
  auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

// The lighter value always goes on top, so the order of the arguments does not matter. Equal
// luminances give 1, white on black gives 1.05 / 0.05 = 21, and the 0.05 keeps the divisor above
// zero.
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// An inactive object hides its whole subtree, so the walk stops there. A null object, as from a
// path that is not found, adds nothing.
void CollectTexts(eng::Object* o, std::vector<eng::Text*>& out) {
  if (!o || !o->activeSelf() || o->destroyed()) return;
  if (auto* t = o->GetComponent<eng::Text>(); t && t->m_Enabled && !t->m_Text.empty() && t->m_Color.a > 0)
    out.push_back(t);
  for (std::size_t i = 0; i < o->childCount(); ++i) CollectTexts(o->child(i), out);
}

class TextContrast : public ::testing::TestWithParam<AspectClass> {};

TEST_P(TextContrast, EveryFaceTextStandsOutFromItsBackground) {
  const AspectClass& c = GetParam();
  const fs::path dir = testsupport::MakeTempDir("obs_text_contrast_" + std::string(c.name) + "_");
  eng::TestPlatform platform;
  platform.SetScreenSize(c.width, c.height);
  eng::RecordingAudio audio;
  {
    // The game lives in an inner block so that it is destroyed before its save folder is removed.
    game::Game g(OBS_CONTENT_DIR, dir, platform, audio);
    ASSERT_TRUE(g.Boot());
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        g.Step(1.f / 60.f);
        g.EndFrame();
      }
    };
    eng::World& w = g.world();
    // Waits for the controller as well as the scene, since the messages below are sent to whatever
    // carries that tag. The wait ends after 400 frames at the latest.
    for (int i = 0; i < 400 && !(w.sceneName() == "Scenes/title" && w.bus().FindByTag("UIController")); ++i) frames(1);
    frames(5);
    auto renderer = eng::Renderer::CreateOffscreen(c.width, c.height);
    ASSERT_NE(renderer, nullptr) << "no offscreen GL context";

    auto check = [&](const std::string& face, const std::string& path) {
      std::vector<eng::Text*> texts;
      CollectTexts(w.FindPath(path), texts);
      if (texts.empty()) return;
      // All texts go dark together, so the letters of a neighbour do not count as background. The
      // list holds only texts that were enabled, so setting them all back to true restores the
      // face exactly.
      for (eng::Text* t : texts) t->m_Enabled = false;
      renderer->Render(w, &g.resources());
      const eng::Picture frame = renderer->ReadPixels();
      for (eng::Text* t : texts) t->m_Enabled = true;
      for (eng::Text* t : texts) {
        auto r = eng::ui::ScreenRect(t->object(), c.width, c.height);
        if (!r) continue;
        // Clipped to the screen, so the pixel index below stays in range. A rectangle wholly
        // outside leaves no samples and is skipped at the n == 0 test.
        const int x0 = std::max(0, static_cast<int>(r->x)), x1 = std::min(c.width, static_cast<int>(r->x + r->w));
        const int y0 = std::max(0, static_cast<int>(r->y)), y1 = std::min(c.height, static_cast<int>(r->y + r->h));
        double sum = 0;
        int n = 0;
        // Every second pixel each way is enough for a mean: a 200x40 rectangle gives 100 x 20 =
        // 2000 samples.
        for (int y = y0; y < y1; y += 2)
          for (int x = x0; x < x1; x += 2) {
            // Rectangles count y upwards from the bottom while the picture's rows run from the
            // top, so on a 1920 high screen y = 0 reads row 1919.
            const auto* px = &frame.pixels[(static_cast<std::size_t>(c.height - 1 - y) * static_cast<std::size_t>(frame.width) +
                                            static_cast<std::size_t>(x)) * static_cast<std::size_t>(frame.channels)];
            // Luminance is averaged, not the raw channels: half black and half white gives 0.5,
            // where the mean grey would give about 0.21.
            sum += Luminance(px[0] / 255.f, px[1] / 255.f, px[2] / 255.f);
            ++n;
          }
        if (n == 0) continue;
        const float back = static_cast<float>(sum / n);
        const float ratio = Contrast(Luminance(t->m_Color.r, t->m_Color.g, t->m_Color.b), back);
        EXPECT_GE(ratio, kMinContrast) << face << " on " << c.name << ": " << t->object().Path() << " (\"" << t->m_Text
                                       << "\") has a contrast of " << ratio << ":1 against what lies behind it";
      }
    };

    w.bus().Send(w.bus().FindByTag("UIController"), "DispTitle");
    frames(3);
    check("the title", "/CanvasUI/Panel/TitleUIObj");
    w.bus().Send(w.bus().FindByTag("UIController"), "StartNewGame");
    // The play face gets 90 frames, 1.5 s of game time, before it is drawn; the other two faces
    // get 3.
    frames(90);
    check("the play face", "/CanvasUI/Panel/GameObj");
    w.bus().Send(w.bus().FindByTag("UIController"), "DispGameClearUI");
    frames(3);
    check("the clear screen", "/CanvasUI/Panel/ClearObj");
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, TextContrast, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<AspectClass>& p) { return std::string(p.param.name); });

}  // namespace
