// Taps that arrive in one input batch, as two fingers or a fast double tap deliver
// them: once a tap has moved to another screen or opened a board, the rest of the
// batch must not act on what was on screen before.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using AC = game::ApplicationController;

class InputBatchTest : public ::testing::Test {
 protected:
  InputBatchTest()
      : dir_(testsupport::MakeTempDir("obs_input_batch_" +
                                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_")) {
    platform_.SetScreenSize(kW, kH);
    game_ = std::make_unique<game::Game>(OBS_CONTENT_DIR, dir_, platform_, audio_);
    EXPECT_TRUE(game_->Boot());
    Frames(300);
    world().bus().Send(world().bus().FindByTag("UIController"), "StartNewGame");
    Frames(120);
  }
  ~InputBatchTest() override {
    game_.reset();
    fs::remove_all(dir_);
  }

  eng::World& world() { return game_->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->Step(1.f / 60.f);
      game_->EndFrame();
    }
  }
  /// The centre of the object at `path`, in screen points (y down).
  eng::Vec2 CentreOf(const std::string& path) {
    eng::Object* o = world().FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    auto r = eng::ui::ScreenRect(*o, kW, kH);
    EXPECT_TRUE(r) << path;
    return r ? eng::Vec2{r->x + r->w / 2, kH - (r->y + r->h / 2)} : eng::Vec2{};
  }
  void Tap(eng::Vec2 at) { eng::ui::Tap(world(), at, kW, kH); }

  static constexpr int kW = 1080;
  static constexpr int kH = 1920;
  fs::path dir_;
  eng::TestPlatform platform_;
  eng::RecordingAudio audio_;
  std::unique_ptr<game::Game> game_;
};

TEST_F(InputBatchTest, ASecondTapAfterAScreenChangeIsDropped) {
  ASSERT_EQ(AC::nowScreenNo, 100);
  ASSERT_FALSE(AC::onMoveLock);
  const std::string arrows = "/CanvasUI/Panel/GameObj/GameButtonGroupObj/MoveButtonObj/";
  const eng::Vec2 right = CentreOf(arrows + "RightButton");
  const eng::Vec2 left = CentreOf(arrows + "LeftButton");
  const eng::Vec2 door = CentreOf("/CanvasUI/Panel/GameObj/PanelWallCanvas/Screen100/ScreenButton110");

  // One batch: the arrow, then where the old screen's tap area was.
  Tap(right);
  Tap(door);
  Frames(120);
  EXPECT_EQ(AC::nowScreenNo, 101) << "the second tap of the batch acted on the screen being left";

  // The next batch is heard again.
  Tap(left);
  Frames(120);
  EXPECT_EQ(AC::nowScreenNo, 100);
}

}  // namespace
