#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/frontend/Renderer.h"
#include "game/Game.h"
#include "support/temp_dir.h"

namespace {

// The title scene of the real content, drawn offscreen at a screen size.
eng::Picture DrawTitle(int w, int h) {
  const auto save = testsupport::MakeTempDir("obs_aspect_" + std::to_string(w) + "x" + std::to_string(h) + "_");
  eng::TestPlatform platform;
  platform.SetScreenSize(w, h);
  eng::RecordingAudio audio;
  eng::Picture pic;
  {
    game::Game g(OBS_CONTENT_DIR, save, platform, audio);
    EXPECT_TRUE(g.Boot());
    for (int i = 0; i < 300 && g.world().sceneName() != "Scenes/title"; ++i) {
      g.Step(1.f / 60.f);
      g.EndFrame();
    }
    for (int i = 0; i < 5; ++i) {
      g.Step(1.f / 60.f);
      g.EndFrame();
    }
    auto r = eng::Renderer::CreateOffscreen(w, h);
    if (!r) {
      ADD_FAILURE() << "no offscreen GL context";
      return pic;
    }
    r->Render(g.world(), &g.resources());
    pic = r->ReadPixels();
  }
  std::filesystem::remove_all(save);
  return pic;
}

bool IsBar(const eng::Picture& p, int x, int y) {
  const auto* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * static_cast<std::size_t>(p.channels)];
  return px[0] == 0 && px[1] == 0 && px[2] == 0;
}

TEST(AspectRenderTest, TallStandardScreenGetsBarsAboveAndBelowAndThreeByFourNone) {
  // 1080x2400 is the standard class: a 9:16 picture with black bars of
  // (2400 - 1920) / 2 = 240 pixels above and below.
  const eng::Picture tall = DrawTitle(1080, 2400);
  ASSERT_EQ(tall.width, 1080);
  EXPECT_TRUE(IsBar(tall, 540, 5));
  EXPECT_TRUE(IsBar(tall, 540, 2394));
  EXPECT_TRUE(IsBar(tall, 10, 230));
  EXPECT_FALSE(IsBar(tall, 540, 1200));
  // 1536x2048 is the 3:4 class: the picture fills the screen.
  const eng::Picture tablet = DrawTitle(1536, 2048);
  ASSERT_EQ(tablet.width, 1536);
  EXPECT_FALSE(IsBar(tablet, 768, 5));
  EXPECT_FALSE(IsBar(tablet, 768, 2040));
  EXPECT_FALSE(IsBar(tablet, 5, 1024));
}

}  // namespace
