// observatory-solver: explores every state the game can reach and proves the clear can
// still be reached from each (docs/solver.md).
#include <fstream>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include <CLI/CLI.hpp>

#include "game/solver/Solver.h"

// Turns the command line into SolverOptions, runs the solver once, prints its summary and writes
// whichever output files were asked for. The exit code is the verdict for scripts: 0 when the
// report is ok, 1 when it is not, 2 for a malformed --screen. Command-line errors and --help leave
// earlier, inside CLI11_PARSE, with the library's own code.
int main(int argc, char** argv) {
  CLI::App app{"observatory-solver: proves the observatory can be escaped from every reachable state"};
  game::solver::SolverOptions opt;
  // Default paths are built from macros set at compile time. The existence checks below apply to
  // values given on the command line, not to these defaults.
  std::string content = OBS_CONTENT_DIR, work, locks = OBS_SOURCE_DIR "/tools/solver/locks.json", screen;
  std::string walkthrough, dot;
  bool verbose = false, full = false;
  app.add_option("--content", content, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_option("--work", work, "Save folder the search plays in (emptied; default: one of its own in memory)");
  app.add_option("--locks", locks, "The lock table")->check(CLI::ExistingFile);
  app.add_option("--seed", opt.seed, "Seed of the riddle draws");
  app.add_option("--riddle-suji3", opt.riddleSuji3, "Fixed three-digit riddle");
  app.add_option("--riddle-moon", opt.riddleMoon, "Fixed moon riddle (four digits)");
  app.add_option("--screen", screen, "Screen size WxH (default 1080x1920)");
  app.add_option("--max-states", opt.maxStates, "Stop after this many states");
  app.add_option("--walkthrough", walkthrough, "Write the shortest walkthrough found to this file");
  std::string played;
  app.add_option("--walkthrough-played", played, "Write it as one game (menu, title, continue between moves)");
  app.add_option("--dot", dot, "Write the state graph per floor (Graphviz) to PREFIX_1F.dot, _2F, _3F");
  std::string startScript;
  app.add_option("--start-script", startScript, "Runner script (set-up and start included) to the state to start from")
      ->check(CLI::ExistingFile);
  app.add_flag("--full", full, "Explore every order of independent moves (no reduction)");
  app.add_flag("--hard-restore", opt.hardRestore, "Put states back by restarting the game (slow)");
  app.add_flag("-v,--verbose", verbose, "A line per state explored");
  app.add_flag("--trace-views", opt.traceViews, "With -v: every view and progress move of each state too");
  // The options are bound by reference, so the variables hold their defaults until this line;
  // anything derived from them has to come after it.
  CLI11_PARSE(app, argc, argv);
  opt.contentDir = content;
  // Every state put back is a durable save: in a memory-backed folder the flushes cost
  // no disk waits (the game's save store is the real one either way).
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
  // The process id keeps solvers running at the same time out of each other's saves: process 4242
  // gets observatory-solver-4242 under the base folder.
  opt.workDir = work.empty() ? base / ("observatory-solver-" + std::to_string(::getpid())) : std::filesystem::path(work);
  opt.locksFile = locks;
  // The flag is inverted: reduction is on unless --full is given.
  opt.reduce = !full;
  if (!startScript.empty()) {
    std::ifstream in(startScript);
    // One entry per line of the script, in file order.
    for (std::string l; std::getline(in, l);) opt.startScript.push_back(l);
  }
  // sscanf returns how many numbers it read, so "1080x" yields 1 and is rejected. Without --screen
  // the sizes already in opt stand.
  if (!screen.empty() && std::sscanf(screen.c_str(), "%dx%d", &opt.screenWidth, &opt.screenHeight) != 2) {
    std::cerr << "--screen takes WxH\n";
    return 2;
  }
  // endl flushes after each line, so progress shows during a long search even when the output goes
  // to a pipe.
  if (verbose) opt.trace = [](const std::string& l) { std::cout << l << std::endl; };
  game::solver::Solver solver(opt);
  const auto report = solver.Run();
  std::cout << report.Summary();
  // Opening the stream truncates the file, so it is opened just when there is a walkthrough to
  // write; a run that finds none leaves an earlier file as it was.
  if (!walkthrough.empty() && !report.walkthrough.empty()) {
    std::ofstream out(walkthrough);
    for (const auto& l : report.walkthrough) out << l << "\n";
  }
  if (!played.empty() && !report.walkthroughInPlay.empty()) {
    std::ofstream out(played);
    for (const auto& l : report.walkthroughInPlay) out << l << "\n";
  }
  // Floors are numbered from 1 in the file names: with PREFIX "g", dot[0] goes to g_1F.dot. An
  // empty prefix ends the loop before its first pass. Each temporary stream closes its file at the
  // end of the statement.
  for (std::size_t f = 0; !dot.empty() && f < report.dot.size(); ++f)
    std::ofstream(dot + "_" + std::to_string(f + 1) + "F.dot") << report.dot[f];
  // Removes just the folder named after this process; one passed with --work stays for inspection.
  // It runs after the reports are written.
  if (work.empty()) std::filesystem::remove_all(opt.workDir);
  return report.ok() ? 0 : 1;
}
