// Taps that arrive in one input batch, as two fingers or a fast double tap deliver
// them: once a tap has moved to another screen or opened a board, the rest of the
// batch must not act on what was on screen before.
#include <string>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "support/real_game.h"

namespace {

using AC = game::ApplicationController;

class InputBatchTest : public ::testing::Test {
 protected:
  InputBatchTest()
      : g_("obs_input_batch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_",
           kW, kH) {
    EXPECT_TRUE(g_.game->Boot());
    Frames(300);
    world().bus().Send(world().bus().FindByTag("UIController"), "StartNewGame");
    Frames(120);
  }

  eng::World& world() { return g_.world(); }
  void Frames(int n) { g_.Frames(n); }
  eng::Vec2 CentreOf(const std::string& path) { return g_.CentreOf(path); }
  void Tap(eng::Vec2 at) { g_.Tap(at); }

  static constexpr int kW = 1080;
  static constexpr int kH = 1920;
  testsupport::RealGame g_;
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
