#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::solver {

/// Settings of one search.
struct SolverOptions {
  std::filesystem::path contentDir;
  /// Save folder of the game the search plays (emptied first).
  std::filesystem::path workDir;
  /// The lock table (tools/solver/locks.json).
  std::filesystem::path locksFile;
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// Seed of the riddle draws; the same seed gives the same search.
  std::uint32_t seed = 1;
  /// Fixed riddle answers instead of the seed's ("" keeps the draw).
  std::string riddleSuji3, riddleMoon;
  /// Take one order of independent progress (see docs/solver.md); off explores every order.
  bool reduce = true;
  /// Put states back by ending and starting the game (slow) instead of through the title.
  bool hardRestore = false;
  /// Runner lines that play to the state the search starts from (set-up and `start`
  /// included); empty: a new game on the seed's riddles.
  std::vector<std::string> startScript;
  /// Only views of screens in these ranges (first, last) have their taps tried (empty:
  /// all); for tests that look at one floor of a broken copy of the content.
  std::vector<std::pair<int, int>> screenRanges;
  /// Stop after this many progress states (0: no limit); the report says it stopped.
  std::size_t maxStates = 0;
  /// Where a line per explored state goes (nullptr: quiet).
  std::function<void(const std::string&)> trace;
  /// Also a line per view and per progress move of each state.
  bool traceViews = false;
};

/// One thing found wrong, with a runner script that shows it from a new game.
struct Failure {
  /// "softlock", "error" or "reduction".
  std::string kind;
  std::string message;
  std::string script;
};

/// What a search found and what it cost.
struct SolverReport {
  std::size_t states = 0;          ///< progress states explored
  std::size_t progressMoves = 0;   ///< moves that changed progress (edges of the state graph)
  std::size_t moves = 0;           ///< taps and lock entries tried, navigation included
  std::size_t views = 0;           ///< views met, summed over the states
  std::size_t restores = 0;        ///< states put back through the save store
  std::size_t frames = 0;          ///< simulated frames
  std::size_t keyStates = 0;       ///< states where one independent move stood for all
  std::size_t fallbacks = 0;
  std::size_t trialStates = 0;
  std::size_t unreproducible = 0;  ///< views whose taps made progress when played again     ///< trial results explored one level       ///< of those, states whose check failed and were expanded in full
  double seconds = 0;
  double restoreSeconds = 0;       ///< putting states back (save store, title, continue)
  double moveSeconds = 0;          ///< taps and the frames after them
  double scanSeconds = 0;          ///< finding the tap receivers and reading views
  bool finished = false;           ///< every reachable state was explored
  bool clearReachable = false;
  std::string riddleSuji3, riddleMoon;
  std::vector<Failure> failures;
  /// Warnings logged by the game, one line each (not failures).
  std::vector<std::string> warnings;
  /// The shortest path found from a new game to the clear, as a runner script body
  /// (after the set-up lines), with no restart; empty when there is none.
  std::vector<std::string> walkthrough;
  /// The same path played as one game: back to the title through the menu and continue
  /// between progress moves (a restart only where that does not give the same state).
  std::vector<std::string> walkthroughInPlay;
  /// The state graph in Graphviz form, one graph per floor (the floor the player has
  /// reached: 1F until the first ride up, 2F until the first ride to 3F, then 3F).
  std::vector<std::string> dot;

  bool ok() const { return finished && clearReachable && failures.empty(); }
  /// The figures and failures as text.
  std::string Summary() const;
};

/// Explores every state the game can reach from a new game, through the headless
/// runner's taps (docs/solver.md).
class Solver {
 public:
  explicit Solver(SolverOptions options);
  ~Solver();
  SolverReport Run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game::solver
