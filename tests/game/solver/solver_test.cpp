#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/runner/ScriptRunner.h"
#include "game/solver/LockTable.h"
#include "game/solver/ProgressState.h"
#include "game/solver/Solver.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using game::solver::LockTable;
using game::solver::ProgressState;

namespace {

ProgressState Held(std::vector<int> items) {
  ProgressState s;
  for (int i : items) s.items[static_cast<std::size_t>(i)] = 1;
  s.held = items;
  return s;
}

}  // namespace

// A change replayed on another state gives what doing the move there gives; only flags
// set and items found count as adding.
TEST(SolverProgressStateTest, ChangeCommutesAndKnowsWhatAdds) {
  ProgressState a = Held({8});
  ProgressState pick = a;
  pick.items[7] = 1;
  pick.held = {7, 8};
  ProgressState use = a;
  use.flags[34] = true;
  use.items[8] = 9;
  use.held = {};
  const auto pickChange = pick.Diff(a);
  const auto useChange = use.Diff(a);
  EXPECT_TRUE(pickChange.additive());
  EXPECT_FALSE(useChange.additive());
  EXPECT_EQ(use.With(pickChange).Key(), pick.With(useChange).Key());
  EXPECT_EQ(use.With(pickChange).held, std::vector<int>{7});

  ProgressState moved = a;
  moved.seiza = {1, 0, 5, 4, 0};
  EXPECT_FALSE(moved.Diff(a).additive());
  EXPECT_EQ(a.With(moved.Diff(a)).seiza, moved.seiza);
  ProgressState cleared = a;
  cleared.flags[34] = true;
  EXPECT_FALSE(a.Diff(cleared).additive());
}

TEST(SolverLockTableTest, WheelsTakeTheirDigitsFromTheRiddleOrTheTable) {
  const fs::path dir = testsupport::MakeTempDir("solver_locks");
  std::ofstream(dir / "locks.json") << R"({
    // comments are allowed
    "A": { "riddle": "RiddleSuji3", "wheels": ["w1", "w2", "w3"], "taps": ["ok"], "clueScreens": [140] },
    "B": { "digits": "20", "wheels": ["x", "y"], "taps": ["ok"] },
    "C": { "taps": ["b3", "b1", "ok"] }
  })";
  std::string err;
  auto table = LockTable::Load(dir / "locks.json", err);
  ASSERT_TRUE(table) << err;
  using V = std::vector<std::string>;
  EXPECT_EQ(table->AnswerTaps(*table->Find("A"), "213", "0651"), (V{"w1", "w1", "w2", "w3", "w3", "w3", "ok"}));
  EXPECT_EQ(table->AnswerTaps(*table->Find("B"), "213", "0651"), (V{"x", "x", "ok"}));
  EXPECT_EQ(table->AnswerTaps(*table->Find("C"), "213", "0651"), (V{"b3", "b1", "ok"}));
  EXPECT_EQ(table->Find("D"), nullptr);

  std::ofstream(dir / "bad.json") << R"({ "A": { "riddle": "Other" } })";
  EXPECT_FALSE(LockTable::Load(dir / "bad.json", err));
  EXPECT_NE(err.find("riddle"), std::string::npos);
}

namespace {

// The room's own walkthrough up to its section `until` (it restarts and continues on the
// way, so the solver's search starts from a continued game late on 3F).
std::vector<std::string> WalkthroughUntil(const std::string& until) {
  std::ifstream in(fs::path(OBS_SOURCE_DIR) / "tests/scripts/room/walkthrough.obs");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    if (l.find("# --- " + until) != std::string::npos) break;
    lines.push_back(l);
  }
  return lines;
}

nlohmann::json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in, nullptr, true, true);
}

// Searches 3F of a broken copy of the content (with the elevator on the way there), its
// screens up to `last3F`.
game::solver::SolverReport Search3F(const fs::path& content, const fs::path& dir, const std::string& from,
                                    int last3F = 699) {
  game::solver::SolverOptions opt;
  opt.contentDir = content;
  opt.workDir = dir / "work";
  opt.locksFile = fs::path(OBS_SOURCE_DIR) / "tools/solver/locks.json";
  opt.startScript = WalkthroughUntil(from);
  opt.screenRanges = {{100, 102}, {250, 299}, {500, last3F}};
  return game::solver::Solver(opt).Run();
}

// The softlock's script plays from the start without a failing line.
void ExpectPlayableSoftlock(const game::solver::SolverReport& r, const fs::path& content, const fs::path& dir) {
  ASSERT_TRUE(r.finished);
  const auto soft = std::find_if(r.failures.begin(), r.failures.end(), [](const auto& f) { return f.kind == "softlock"; });
  ASSERT_NE(soft, r.failures.end()) << r.Summary();
  EXPECT_NE(soft->script.find("tap "), std::string::npos);
  game::RunnerOptions ro;
  ro.contentDir = content;
  ro.saveDir = dir / "replay";
  game::ScriptRunner runner(ro);
  EXPECT_EQ(runner.RunText(soft->script, "softlock"), 0) << soft->script;
}

}  // namespace

// The carriage's keyhole takes the round jewel, which the jewel stand has already taken:
// the carriage never opens.
TEST(SolverBrokenContentTest, ItemNeededTwiceButFoundOnceIsASoftlock) {
  const fs::path dir = testsupport::MakeTempDir("solver_twice");
  const fs::path content = dir / "content";
  fs::copy(OBS_CONTENT_DIR, content, fs::copy_options::recursive);
  auto screen = ReadJson(content / "Screen/Screen635.json");
  for (auto& child : screen["children"])
    for (auto& c : child["components"])
      if (c.value("type", "") == "UseKeyButton") c["m_ItemKeyNo"] = 15;
  std::ofstream(content / "Screen/Screen635.json") << screen.dump(1);
  const auto r = Search3F(content, dir, "the carriage");
  EXPECT_FALSE(r.clearReachable);
  ExpectPlayableSoftlock(r, content, dir);
  fs::remove_all(dir);
}

// The timetable that gives the sun box's order can no longer be looked at: the box never
// opens, the hexagonal jewel is never found.
TEST(SolverBrokenContentTest, LockWhoseClueCannotBeSeenIsASoftlock) {
  const fs::path dir = testsupport::MakeTempDir("solver_clue");
  const fs::path content = dir / "content";
  fs::copy(OBS_CONTENT_DIR, content, fs::copy_options::recursive);
  auto screen = ReadJson(content / "Screen/Screen503.json");
  auto& children = screen["children"];
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](const auto& c) { return c.value("name", "") == "ScreenButton505"; }),
                 children.end());
  std::ofstream(content / "Screen/Screen503.json") << screen.dump(1);
  const auto r = Search3F(content, dir, "the sun box", 549);
  ExpectPlayableSoftlock(r, content, dir);
  EXPECT_FALSE(r.clearReachable);
  EXPECT_NE(r.Summary().find("SunBoxLock"), std::string::npos) << r.Summary();
  fs::remove_all(dir);
}
