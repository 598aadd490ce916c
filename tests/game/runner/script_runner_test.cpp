/*
 * Runs short scripts through game::ScriptRunner and judges them by exit code and by what reached
 * stderr. The fixture gives each test its own save directory, and Run builds a new runner on it,
 * captures stderr while the script plays and leaves the text in err_. A script whose checks hold
 * returns 0, and one with a failing line or broken content returns 1 with a message saying why. As
 * err_ is replaced by the next Run, it has to be read before that.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/runner/ScriptRunner.h"
#include "support/temp_dir.h"

namespace {

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    save_ = testsupport::MakeTempDir("obs_runner_" +
                                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_");
  }
  void TearDown() override { std::filesystem::remove_all(save_); }
  // Returns the exit code instead of asserting on it, so that callers can expect success or
  // failure. Runners are new each time, but all those of one test are given the same save
  // directory.
  int Run(const std::string& text, std::filesystem::path content = OBS_CONTENT_DIR) {
    game::RunnerOptions o;
    o.contentDir = std::move(content);
    o.saveDir = save_;
    game::ScriptRunner runner(o);
    ::testing::internal::CaptureStderr();
    // The name passed here is the one that failure messages put before the line number, as in
    // "t.obs:3:".
    const int rc = runner.RunText(text, "t.obs");
    err_ = ::testing::internal::GetCapturedStderr();
    return rc;
  }
  std::filesystem::path save_;
  std::string err_;
};

TEST_F(ScriptRunnerTest, PassingChecksExitZero) {
  EXPECT_EQ(Run("# a comment\nstart\nexpect screen 0\nexpect state itemTBL[3] 99\nexpect store VersionNo 100\n"), 0)
      << err_;
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineTheCommandAndWhatWasFound) {
  struct Case {
    const char* script;
    const char* expected;
  };
  const Case cases[] = {
      {"start\n\nexpect screen 7\n", "t.obs:3: expect screen 7"},
      {"start\nexpect screen 7\n", "found: 0"},
      {"frobnicate\n", "t.obs:1: frobnicate"},
      {"wait 1\n", "not running"},
      {"start\nscreen 10 10\n", "set-up command"},
      {"start\nexpect state noSuchField 1\n", "no state field"},
      {"start\ntap /CanvasUI/Nope\n", "no object at /CanvasUI/Nope"},
      {"start\nexpect event 500 set\n", "no event 500"},
      {"start\nsend PanelWall OnScreenButton int x\n", "not a 32-bit integer"},
      {"start\nsend ApplicationController FadeOut float 1e99\n", "not a finite number"},
      {"start\nexpect log no line will ever say this\n", "found: no line"},
      {"start\ndrag /CanvasUI/Nope 0.5\n", "missing or inactive"},
      {"start\ndrag /CanvasUI 1.5\n", "usage: drag"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(err_.find(c.expected), std::string::npos) << c.script << "\n" << err_;
  }
}

TEST_F(ScriptRunnerTest, BrokenContentStopsTheGameAtStart) {
  // The broken content lies inside the save directory, so TearDown removes it as well.
  const auto content = save_ / "content";
  std::filesystem::create_directories(content / "Scenes");
  std::ofstream(content / "Scenes/loading.json") << R"({"children":[{"name":"X","components":[{"type":"NoSuchType"}]}]})";
  EXPECT_EQ(Run("start\n", content), 1);
  EXPECT_NE(err_.find("content is broken"), std::string::npos) << err_;
}

TEST_F(ScriptRunnerTest, StoreSetBeforeStartReachesTheGame) {
  // The store line has to come before start: slot 0 shows the 8 put there, while slot 1, for which
  // nothing was set, shows 99.
  EXPECT_EQ(Run("store set Item1 int 8\nstart\nexpect slot 0 8\nexpect slot 1 99\n"), 0) << err_;
}

}  // namespace

namespace {

// The room checks: poses within 1e-3 with "_" skipping an axis, rotations compared round
// the circle, visibility of scene objects, tag counts, and paths from a tagged object.
TEST_F(ScriptRunnerTest, RoomPoseVisibilityAndCountChecks) {
  // Both rotation lines test the same panel: -0.0001 and 360 are each within 1e-3 of 0 once the
  // angle is taken round the circle.
  const std::string set =
      "start\nsend RoomController SetRoom\n"
      "expect rotation @RoomController/elevator/elevator_panel 0 _ -0.0001\n"
      "expect rotation @RoomController/elevator/elevator_panel 360 0 0\n"
      "expect position @RoomController/elevator _ 0.9964824 _\n"
      "expect hidden @RoomController/room3f/train_3f\n"
      "expect visible @RoomController/room2f/dome2F\n"
      "expect count Moon 4\n";
  EXPECT_EQ(Run(set), 0) << err_;
  struct Case {
    const char* check;
    const char* expected;
  };
  // The first case only just misses: 0.998 is about 0.0015 away from 0.9964824, more than the 1e-3
  // allowed.
  const Case cases[] = {
      {"expect position @RoomController/elevator _ 0.998 _\n", "found: "},
      {"expect rotation @RoomController/elevator/elevator_panel 0 120 0\n", "found: "},
      {"expect visible @RoomController/room3f/train_3f\n", "found: hidden"},
      {"expect count Moon 3\n", "found: 4"},
      {"expect hidden @NoSuchTag/elevator\n", "no such object"},
      {"expect position @RoomController/elevator 0 x 0\n", "not a number: x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run("start\nsend RoomController SetRoom\n" + std::string(c.check)), 1) << c.check;
    EXPECT_NE(err_.find(c.expected), std::string::npos) << c.check << err_;
  }
}

}  // namespace
