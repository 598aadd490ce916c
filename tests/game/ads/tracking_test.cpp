// The tracking-permission wrapper: the editor answers at once, this system asks
// nothing, and a system answer from another thread reaches the frame loop once.

#include <thread>

#include <gtest/gtest.h>

#include "engine/Platform.h"
#include "engine/World.h"
#include "game/ads/IosAttRequest.h"

TEST(TrackingTest, TheEditorAnswersAtOnceAndThisSystemAsksNothing) {
  eng::World world;
  eng::TestPlatform platform;
  world.platform = &platform;
  int answers = 0, status = -1;
  platform.SetEditor(true);
  game::IosAttRequest::RequestTrackingAuthorization(world, [&](int s) {
    ++answers;
    status = s;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(status, 0);
  platform.SetEditor(false);
  game::IosAttRequest::RequestTrackingAuthorization(world, [&](int) { ++answers; });
  world.Step(1.f / 60);
  EXPECT_EQ(answers, 1);
}

TEST(TrackingTest, ASystemAnswerFromAnotherThreadRunsOnTheFrameLoopOnce) {
  eng::World world;
  int status = -1, answers = 0;
  game::IosAttRequest::_context = &world.mainThread();
  game::IosAttRequest::_onComplete = [&](int s) {
    status = s;
    ++answers;
  };
  std::thread([] { game::IosAttRequest::OnRequestComplete(3); }).join();
  EXPECT_EQ(answers, 0);  // not inside the other thread
  world.Step(1.f / 60);
  EXPECT_EQ(status, 3);
  game::IosAttRequest::OnRequestComplete(4);  // forgotten after the first answer
  world.Step(1.f / 60);
  EXPECT_EQ(answers, 1);
  game::IosAttRequest::_context = nullptr;
}
