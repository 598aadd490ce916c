/*
 * Boots the whole game on a temporary save folder and checks that trouble with the save is told to
 * the player once and then goes away. GameRun starts the game and steps it frame by frame, and the
 * tests read the notice through the object tree. One test blocks the save before the start, the
 * other makes writes fail during play.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/Game.h"
#include "support/faulty_vfs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The real game on the real content, started as the runner starts it.
struct GameRun {
  explicit GameRun(const fs::path& saveDir) : audio(OBS_CONTENT_DIR) {
    platform.SetScreenSize(1080, 1920);
    platform.SetPersistentDataFolder(saveDir.string());
    game = std::make_unique<game::Game>(OBS_CONTENT_DIR, saveDir, platform, audio);
    EXPECT_TRUE(game->Boot());
    // Steps one frame at a time until the controller object exists, giving up after 600 frames,
    // which is ten seconds of game time.
    for (int i = 0; i < 600 && !game->world().bus().FindByTag("ApplicationController"); ++i) Seconds(1.f / 60);
    Seconds(0.5f);
  }
  void Seconds(float s) {
    // Passing 1/60 runs exactly one frame, because the second check compares 1/60 with itself.
    for (float t = 0; t < s; t += 1.f / 60) {
      game->Step(1.f / 60);
      game->EndFrame();
    }
  }
  bool NoticeShown() {
    eng::Object* o = game->world().FindPath("/SaveNoticeObj/Notice");
    return o && o->activeInHierarchy();
  }
  // The game is handed platform and audio, so it is declared last and destroyed first.
  eng::TestPlatform platform;
  eng::RecordingAudio audio;
  std::unique_ptr<game::Game> game;
};

class SaveNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::MakeTempDir(std::string("obs_notice_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(SaveNoticeTest, UnusableSaveFileIsToldOnTheTitleOnce) {
  {
    auto s = eng::SaveStore::Open(dir_);
    s->SetInt("Item1", 8);
    s->Flush();
  }
  fs::create_directory(dir_ / "save.db-wal");  // the save cannot be opened this time
  {
    GameRun run(dir_);
    EXPECT_TRUE(run.NoticeShown());
    run.Seconds(7);
    EXPECT_FALSE(run.NoticeShown()) << "the notice goes away by itself";
  }
  // The blocking directory is empty, so a plain remove is enough. It must go before the next
  // start.
  fs::remove(dir_ / "save.db-wal");
  GameRun next(dir_);
  EXPECT_FALSE(next.NoticeShown()) << "a start that can save says nothing";
  EXPECT_EQ(next.game->store().GetInt("Item1"), 8) << "the save survived";
}

TEST_F(SaveNoticeTest, SaveFailingDuringPlayIsToldOnceAndKept) {
  // Declared before the run so that it outlives the game.
  faulty::Scope vfs;
  GameRun run(dir_);
  EXPECT_FALSE(run.NoticeShown());
  faulty::faults().diskFull = true;
  run.game->store().SetInt("Item1", 5);
  run.game->store().Flush();
  EXPECT_TRUE(run.NoticeShown());
  run.Seconds(7);
  EXPECT_FALSE(run.NoticeShown());
  run.game->store().SetInt("Item2", 6);
  run.game->store().Flush();
  EXPECT_FALSE(run.NoticeShown()) << "told once per run";
  EXPECT_EQ(run.game->store().GetInt("Item1"), 5);

  // With space again, the next flush succeeds and clears the troubled state.
  faulty::faults().diskFull = false;
  run.game->store().SetInt("Item3", 7);
  run.game->store().Flush();
  EXPECT_FALSE(run.game->store().troubled());
}

}  // namespace
