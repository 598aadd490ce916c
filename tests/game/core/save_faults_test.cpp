// The real game on a machine that refuses to save: a full disk, a read-only data folder,
// a save file it may not read, a lock held by another process, at start or in the middle
// of play. Each time the old save stays as it was and the game stays playable.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/SaveStore.h"
#include "game/runner/ScriptRunner.h"
#include "support/faulty_vfs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "/CanvasUI/Panel/TitleUIObj/TitleButtonObj/";
constexpr const char* kScreens = "/CanvasUI/Panel/GameObj/PanelWallCanvas/";

std::string NewGameAndTakeTheSpanner() {
  return std::string("start\n") + "tap " + kTitle + "StartButton\nwait 1.5\nexpect screen 100\n" + "tap " + kScreens +
         "Screen100/ScreenButton110\nwait 1\n" + "tap " + kScreens +
         "Screen110/GetItem8\nframes 2\nexpect slot 0 8\n"
         "tap /CanvasUI/Panel/ItemCanvas/ZoomItemBoard/CloseButton\nwait 1\n";
}

std::string Continue() {
  return std::string("start\n") + "tap " + kTitle + "LoadButton\nwait 1.5\nexpect screen 100\nexpect slot 0 8\n";
}

// From screen 100 with the spanner: use it on the planet plate's bolt, take what was behind.
std::string UseTheSpannerAndTakeTheNext() {
  return std::string("tap /CanvasUI/Panel/GameObj/GameButtonGroupObj/MoveButtonObj/RightButton\nwait 1\n") +
         "tap /CanvasUI/Panel/GameObj/ItemObj/ItemBar/ScrollView/Content/ItemCell8\n" + "tap " + kScreens +
         "Screen101/ScreenButton111\nwait 1\nexpect screen 112\n" + "tap " + kScreens +
         "Screen112/Bolts\nexpect event 34 set\nwait 1.5\nexpect screen 113\n" + "tap " + kScreens +
         "Screen113/GetItem10\nframes 2\nexpect slot 0 10\n";
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Another process holding the save: `sql` runs there and the process waits until killed.
struct OtherProcess {
  OtherProcess(const fs::path& file, const char* sql) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid = fork();
    if (pid == 0) {
      sqlite3* db = nullptr;
      if (sqlite3_open(file.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        _exit(3);
      const char c = 1;
      if (write(ready[1], &c, 1) != 1) _exit(4);
      pause();
      _exit(0);
    }
    char c = 0;
    held = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    close(ready[1]);
  }
  ~OtherProcess() { Release(); }
  void Release() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
  }
  pid_t pid = -1;
  bool held = false;
};

// Held by a process in exclusive locking mode: nobody else may even read.
constexpr const char* kExclusive =
    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value WHERE key = 'VersionNo'; COMMIT;";
// A write transaction left open: others read, but cannot write.
constexpr const char* kWriting = "BEGIN IMMEDIATE; UPDATE prefs SET value = value WHERE key = 'VersionNo';";

class SaveFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::MakeTempDir(std::string("obs_save_faults_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_");
  }
  // A good save to begin with: a game started and the spanner in slot 0.
  void MakeGoodSave() {
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    ASSERT_EQ(Run(NewGameAndTakeTheSpanner()), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }
  int Run(const std::string& script) {
    game::ScriptRunner runner(Options());
    return runner.RunText(script, "faults.obs");
  }
  game::RunnerOptions Options() const {
    game::RunnerOptions o;
    o.contentDir = OBS_CONTENT_DIR;
    o.saveDir = dir_;
    return o;
  }
  fs::path File() const { return dir_ / "save.db"; }
  fs::path dir_;
  faulty::Scope vfs_;
};

struct StartFault {
  const char* name;
  std::function<void()> cause;
  const char* otherProcessSql;  // or nullptr
  bool saveReadable;            // whether this run still shows the saved game
};

TEST_F(SaveFaultsTest, FaultAtStartKeepsTheSaveAndThePlay) {
  const StartFault faults[] = {
      {"disk full", [] { faulty::faults().diskFull = true; }, nullptr, true},
      {"read-only data folder", [] { faulty::faults().readOnly = true; }, nullptr, true},
      {"unreadable save file", [] { faulty::faults().unopenable = "save.db"; }, nullptr, false},
      {"locked by another process", [] {}, kExclusive, true},
  };
  for (const StartFault& f : faults) {
    SCOPED_TRACE(f.name);
    MakeGoodSave();
    std::unique_ptr<OtherProcess> other;
    if (f.otherProcessSql) {
      other = std::make_unique<OtherProcess>(File(), f.otherProcessSql);
      ASSERT_TRUE(other->held);
    }
    const std::string before = ReadAll(File());
    f.cause();
    const std::string notice = "expect active /SaveNoticeObj/Notice\n";
    // Playable either way: the saved game continues, or a fresh one starts and saves in memory.
    const std::string play = f.saveReadable ? Continue() + notice + UseTheSpannerAndTakeTheNext()
                                            : NewGameAndTakeTheSpanner() + "expect store SaveGameOn 1\n";
    EXPECT_EQ(Run(play), 0);
    faulty::Scope::Reset();
    EXPECT_EQ(ReadAll(File()), before) << "the save file is as it was";
    if (other) other->Release();
    EXPECT_EQ(Run(Continue() + "expect inactive /SaveNoticeObj/Notice\n"), 0) << "the next start has the old save";
  }
}

TEST_F(SaveFaultsTest, FaultDuringPlayKeepsTheLastSaveAndSavesLater) {
  for (const bool lock : {false, true}) {
    SCOPED_TRACE(lock ? "locked by another process" : "disk full");
    MakeGoodSave();
    auto runner = std::make_unique<game::ScriptRunner>(Options());
    ASSERT_EQ(runner->RunText(Continue() + "expect inactive /SaveNoticeObj/Notice\n", "faults.obs"), 0);
    std::unique_ptr<OtherProcess> other;
    if (lock) {
      other = std::make_unique<OtherProcess>(File(), kWriting);
      ASSERT_TRUE(other->held);
    } else {
      faulty::faults().diskFull = true;
    }
    EXPECT_EQ(runner->RunText(UseTheSpannerAndTakeTheNext() + "expect active /SaveNoticeObj/Notice\n", "faults.obs"),
              0);
    // Meanwhile the file still holds the last good save.
    EXPECT_EQ(eng::SaveStore::Open(dir_)->GetInt("Item1"), 8);

    faulty::Scope::Reset();
    if (other) other->Release();
    // The next save of any kind carries what was kept in memory.
    EXPECT_EQ(runner->RunText("send ApplicationController SaveItemInfoProc\n", "faults.obs"), 0);
    runner.reset();
    auto store = eng::SaveStore::Open(dir_);
    EXPECT_FALSE(store->troubled());
    EXPECT_EQ(store->GetInt("Item1"), 10) << "the progress made during the fault reached the disk";
    EXPECT_EQ(store->GetString("EventInfo").substr(34, 1), "1");
  }
}

}  // namespace
