#include "game/solver/Solver.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/SaveStore.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/navigation/PanelWall.h"
#include "game/runner/ScriptRunner.h"
#include "game/solver/LockTable.h"
#include "game/solver/ProgressState.h"

namespace game::solver {

namespace {

using AC = ApplicationController;
using Clock = std::chrono::steady_clock;

constexpr const char* kStartButton = "/CanvasUI/Panel/TitleUIObj/TitleButtonObj/StartButton";
constexpr const char* kLoadButton = "/CanvasUI/Panel/TitleUIObj/TitleButtonObj/LoadButton";
constexpr const char* kItemCells = "/CanvasUI/Panel/GameObj/ItemObj/ItemBar/ScrollView/Content/ItemCell";
// The longest a story scene runs after a tap before the game takes input again (the
// train's departure is 12 s before the clear).
constexpr int kShortFrames = 2;
constexpr const char* kLongFrameSeconds = "0.1";
constexpr const char* kLongFrame = "frames 1 0.1";
constexpr int kSettleCap = 10 * 30;
// Where the player's moves are: the screen's tap areas, the arrows, the item bar and
// the zoom boards. The menu, hint and note buttons open boards that change no progress
// (each has tests of its own) and are left out.
const std::vector<std::string> kMoveRoots = {
    "/CanvasUI/Panel/GameObj/PanelWallCanvas/", "/CanvasUI/Panel/GameObj/GameButtonGroupObj/MoveButtonObj/",
    "/CanvasUI/Panel/GameObj/ItemObj/", "/CanvasUI/Panel/ItemCanvas/"};

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

bool UnderMoveRoots(const std::string& path) {
  return std::any_of(kMoveRoots.begin(), kMoveRoots.end(), [&](const std::string& r) { return path.rfind(r, 0) == 0; });
}

// One move as runner lines: each tap followed by the frames the game took to settle.
struct Step {
  std::vector<std::string> lines;
  std::string label;
};

void Append(std::vector<std::string>& out, const std::vector<Step>& steps) {
  for (const Step& s : steps) out.insert(out.end(), s.lines.begin(), s.lines.end());
}

int ItemIn(int state) {
  for (std::size_t i = 0; i < AC::itemInfo.size(); ++i)
    if (AC::itemInfo[i] == state) return static_cast<int>(i);
  return -1;
}
int SelectedItem() { return ItemIn(Const::ItemInfo::SELECT_ITEM); }

}  // namespace

struct Solver::Impl {
  SolverOptions opt;
  LockTable locks;
  std::unique_ptr<ScriptRunner> runner;
  SolverReport rep;
  int logListener = 0;
  std::vector<std::string> errorsNow;
  std::set<std::string> warningsSeen;
  std::vector<std::string> setup, newGame, hardContinue;
  std::set<int> screensSeen, itemsHeld;

  // A view: what the player sees in one progress state, and the taps on it.
  struct View {
    std::string key;
    int screen = 0;
    std::vector<Step> path;  // from the continued game (screen 100)
    std::vector<std::string> taps;
    std::vector<std::string> lockNames;
    std::vector<std::pair<Step, int>> nav;  // taps that stay in the state, to the view they show
  };
  // A move that changed progress.
  struct Found {
    std::string id;  // screen and tap
    int sel = -1;    // the item selected when it was found
    int screen = 0;
    std::vector<Step> nav;
    Step step;
    ProgressState after;
  };
  struct Node {
    ProgressState state;
    std::string key;
    int parentEdge = -1;
    int depth = 0;
    bool explored = false;
    bool full = false;       // every found move is an edge
    bool trial = false;      // reached only by trials (explored one level)
    int keyFound = -1;       // the found move that stands for all (reduction)
    std::vector<int> keyParents;  // states that chose this one as their key move's result
    std::vector<Found> found;
    std::vector<int> out;    // edges
    std::vector<View> views;
    std::set<std::string> blockedLocks;
  };
  struct Edge {
    int from = 0, to = 0;
    int found = 0;  // index into nodes[from].found
    bool trial = false;
  };
  std::deque<Node> nodes;  // references stay valid while states are added
  std::vector<Edge> edges;
  std::unordered_map<std::string, int> index;
  std::deque<int> queue;
  // The view the running game shows (index into the exploring node's views), or -1.
  int cur = -1;
  Clock::time_point started;

  explicit Impl(SolverOptions o) : opt(std::move(o)) {}

  // --- playing -----------------------------------------------------------------------

  bool Line(const std::string& l) {
    const bool ok = runner->Command(l);
    return ok;
  }

  bool Idle() {
    Game* g = runner->game();
    if (!g) return true;
    return !AC::onMoveLock && g->world().scheduler().size() == 0 && g->world().tweens().Count() == 0;
  }

  // Steps frames until the game is idle again; the count goes into the step's lines.
  // The first frames are the game's own 1/60 s, so what a tap starts at once runs as
  // it does for a player; then time goes on in long frames until the game is idle.
  void Settle(Step& s) {
    int n = 0;
    while (n < kShortFrames) {
      Line("frames 1");
      ++n;
    }
    s.lines.push_back("frames " + std::to_string(n));
    int m = 0;
    while (m < kSettleCap && !Idle()) {
      Line(kLongFrame);
      ++m;
    }
    if (m > 0) s.lines.push_back("frames " + std::to_string(m) + " " + kLongFrameSeconds);
    rep.frames += static_cast<std::size_t>(n + m);
  }

  bool Tap(const std::string& path, Step& s) {
    const auto t0 = Clock::now();
    const bool ok = Line("tap " + path);
    if (ok) {
      s.lines.push_back("tap " + path);
      Settle(s);
      ++rep.moves;
    }
    rep.moveSeconds += Since(t0);
    return ok;
  }

  bool Run(const Step& s) {
    for (const std::string& l : s.lines) {
      if (l.rfind("frames ", 0) == 0) rep.frames += std::stoul(l.substr(7));
      if (!Line(l)) return false;
    }
    return true;
  }

  // The failure text of the errors logged since the last look, or "".
  std::string TakeErrors() {
    std::string e;
    for (const auto& l : errorsNow) e += (e.empty() ? "" : "; ") + l;
    errorsNow.clear();
    runner->ClearLog();
    return e;
  }

  void StartGame() {
    runner = std::make_unique<ScriptRunner>([&] {
      RunnerOptions r;
      r.contentDir = opt.contentDir;
      r.saveDir = opt.workDir;
      r.screenWidth = opt.screenWidth;
      r.screenHeight = opt.screenHeight;
      return r;
    }());
    runner->SetEcho(false);
    for (const auto& l : setup) Line(l);
    for (const auto& l : newGame) {
      if (!Line(l)) throw std::runtime_error("the start script fails: " + l + ": " + runner->lastFailure());
      // What the way to the start showed counts as seen.
      if (runner->game()) screensSeen.insert(AC::nowScreenNo);
    }
  }

  // Puts `state` back as a continued game at screen 100: the save store written, the
  // save read again as at start-up, the title, then continue.
  bool Restore(const ProgressState& state) {
    const auto t0 = Clock::now();
    ++rep.restores;
    if (opt.hardRestore) {
      // As a player would: the app ends, the save is there, the game starts and continues.
      Line("restart");
      state.WriteTo(*eng::SaveStore::Open(opt.workDir));
      Step s;
      bool ok = Line("start") && Line(std::string("tap ") + kLoadButton);
      if (ok) Settle(s);
      TakeErrors();
      rep.restoreSeconds += Since(t0);
      cur = 0;
      return ok && ProgressState::FromGame().Key() == state.Key();
    }
    Game* g = runner->game();
    Step s;
    // Boards are closed the way the player closes them; the title does not take them away.
    for (int i = 0; i < 4; ++i) {
      std::string close;
      for (const std::string& t : Look().taps)
        if (t.rfind("/CanvasUI/Panel/ItemCanvas/", 0) == 0 && t.size() > 12 && t.ends_with("/CloseButton")) close = t;
      if (close.empty() || !Line("tap " + close)) break;
      Settle(s);
    }
    state.WriteTo(g->store());
    bool ok = Line("send ApplicationController DataLoadProc") && Line("send ApplicationController NoSaveGameDataInit") &&
              Line("send UIController DispTitle");
    if (ok) {
      Settle(s);
      ok = Line(std::string("tap ") + kLoadButton);
      if (ok) Settle(s);
    }
    TakeErrors();
    rep.restoreSeconds += Since(t0);
    cur = 0;
    return ok && ProgressState::FromGame().Key() == state.Key();
  }

  // --- looking -----------------------------------------------------------------------

  struct Scan {
    std::string key;
    int screen = 0;
    std::vector<std::string> taps;
    std::vector<std::string> lockNames;
  };

  Scan Look() {
    const auto t0 = Clock::now();
    Scan sc;
    Game* g = runner->game();
    eng::World& w = g->world();
    std::vector<eng::ui::UiNode> layout;
    eng::ui::Layout(w, opt.screenWidth, opt.screenHeight, layout);
    std::set<std::string> lockSet;
    for (const auto& node : layout) {
      eng::Object* o = node.object;
      bool receives = false;
      for (std::size_t i = 0; i < o->componentCount(); ++i)
        receives = receives || (o->component(i)->ReceivesTaps() && o->component(i)->isEnabled());
      if (!receives || node.rect.w <= 0 || node.rect.h <= 0) continue;
      const std::string path = o->Path();
      if (!UnderMoveRoots(path)) continue;
      const eng::Vec2 centre{node.rect.x + node.rect.w / 2,
                             static_cast<float>(opt.screenHeight) - (node.rect.y + node.rect.h / 2)};
      eng::Object* hit = eng::ui::HitTest(w, centre, opt.screenWidth, opt.screenHeight);
      if (!hit || eng::ui::TapReceiver(hit) != o) continue;
      // Lock inputs are moves of the lock, not taps of their own.
      bool inLock = false;
      for (const auto& [name, lock] : locks.locks()) {
        const std::string mark = "/" + name + "/";
        if (path.find(mark) != std::string::npos) {
          lockSet.insert(path.substr(0, path.find(mark) + mark.size() - 1));
          inLock = true;
        }
      }
      if (!inLock) sc.taps.push_back(path);
    }
    sc.lockNames.assign(lockSet.begin(), lockSet.end());
    sc.screen = AC::nowScreenNo;
    std::vector<std::string> sorted = sc.taps;
    std::sort(sorted.begin(), sorted.end());
    std::ostringstream k;
    // The arrows' targets and the back table stand for the way here: two ways to one
    // screen that leave the same arrows are the same view.
    k << AC::nowScreenNo << " sel" << SelectedItem() << " f" << AC::floor << " zoom" << ItemIn(Const::ItemInfo::ZOOM_ITEM);
    if (eng::Object* pw = w.bus().FindByTag("PanelWall"))
      if (auto* wall = pw->GetComponent<PanelWall>()) {
        k << " <" << wall->m_LeftNo << ">" << wall->m_RightNo << "^" << wall->m_BackNo;
        if (wall->m_OnEventBack) k << "e" << wall->m_EventNo << ":" << wall->m_EventBackNo;
        if (wall->m_OnBeforeBack) k << "p";
        for (auto [from, to] : wall->backScreenTable) k << " b" << from << ":" << to;
      }
    for (const auto& t : sorted) k << " " << t;
    for (const auto& l : sc.lockNames) k << " " << l;
    sc.key = k.str();
    rep.scanSeconds += Since(t0);
    return sc;
  }

  // --- one progress state ------------------------------------------------------------

  int AddView(Node& n, const Scan& sc, std::vector<Step> path) {
    for (std::size_t i = 0; i < n.views.size(); ++i)
      if (n.views[i].key == sc.key) return static_cast<int>(i);
    View v;
    v.key = sc.key;
    v.screen = sc.screen;
    v.path = std::move(path);
    v.taps = sc.taps;
    v.lockNames = sc.lockNames;
    n.views.push_back(std::move(v));
    screensSeen.insert(sc.screen);
    ++rep.views;
    return static_cast<int>(n.views.size() - 1);
  }

  // Brings the game to view `vi` of node `n`: along known taps from the view on show,
  // or from the state put back.
  bool GoTo(Node& n, int vi) {
    if (cur >= 0 && ProgressState::FromGame().Key() != n.key) {
      // Progress changed after the game looked idle: that last move is not what it seemed.
      ++rep.unreproducible;
      cur = -1;
    }
    if (cur == vi) return true;
    if (cur >= 0) {
      // Shortest known taps from here.
      std::vector<int> prev(n.views.size(), -2), via(n.views.size(), -1);
      std::deque<int> q{cur};
      prev[static_cast<std::size_t>(cur)] = -1;
      while (!q.empty() && prev[static_cast<std::size_t>(vi)] == -2) {
        int a = q.front();
        q.pop_front();
        const auto& nav = n.views[static_cast<std::size_t>(a)].nav;
        for (std::size_t e = 0; e < nav.size(); ++e) {
          int b = nav[e].second;
          if (prev[static_cast<std::size_t>(b)] != -2) continue;
          prev[static_cast<std::size_t>(b)] = a;
          via[static_cast<std::size_t>(b)] = static_cast<int>(e);
          q.push_back(b);
        }
      }
      if (prev[static_cast<std::size_t>(vi)] != -2) {
        std::vector<const Step*> steps;
        for (int b = vi; prev[static_cast<std::size_t>(b)] != -1; b = prev[static_cast<std::size_t>(b)])
          steps.push_back(&n.views[static_cast<std::size_t>(prev[static_cast<std::size_t>(b)])]
                               .nav[static_cast<std::size_t>(via[static_cast<std::size_t>(b)])]
                               .first);
        std::reverse(steps.begin(), steps.end());
        const auto t0 = Clock::now();
        bool ok = true;
        for (const Step* s : steps) ok = ok && Run(*s);
        rep.moveSeconds += Since(t0);
        TakeErrors();
        if (ok && ProgressState::FromGame().Key() == n.key && Look().key == n.views[static_cast<std::size_t>(vi)].key) {
          cur = vi;
          return true;
        }
      }
    }
    if (!Restore(n.state)) return false;
    const auto t0 = Clock::now();
    bool ok = true;
    for (const Step& s : n.views[static_cast<std::size_t>(vi)].path) ok = ok && Run(s);
    rep.moveSeconds += Since(t0);
    TakeErrors();
    if (!ok || Look().key != n.views[static_cast<std::size_t>(vi)].key) {
      cur = -1;
      return false;
    }
    if (ProgressState::FromGame().Key() != n.key) {
      // Taps that made no progress when the view was found made some now: the state
      // put back is not the one the view was found in.
      ++rep.unreproducible;
      cur = -1;
      return false;
    }
    cur = vi;
    return true;
  }

  void Fail(const std::string& kind, const std::string& message, std::vector<std::string> script) {
    if (rep.failures.size() >= 20) return;
    std::string text;
    for (const auto& l : script) text += l + "\n";
    rep.failures.push_back({kind, message, text});
  }

  // After a move at view `vi` of node `ni`: a new progress state (recorded as found),
  // or another view of the same one.
  void AfterMove(int ni, int vi, Step step, const std::string& id, bool entryChanged) {
    Node& n = nodes[static_cast<std::size_t>(ni)];
    const std::vector<Step>& path = n.views[static_cast<std::size_t>(vi)].path;
    if (std::string e = TakeErrors(); !e.empty()) {
      std::vector<std::string> script = PathScript(ni, false);
      Append(script, path);
      Append(script, {step});
      Fail("error", "the game logged: " + e, script);
    }
    ProgressState after = ProgressState::FromGame();
    for (int item : after.held) itemsHeld.insert(item);
    if (after.Key() != n.key) {
      Found f;
      const int sel = SelectedItemOf(n, vi);
      f.id = std::to_string(n.views[static_cast<std::size_t>(vi)].screen) + " " + id;
      f.sel = sel;
      f.screen = n.views[static_cast<std::size_t>(vi)].screen;
      f.nav = path;
      f.step = std::move(step);
      f.after = std::move(after);
      // A move is its tap and what it does: the same tap with another item selected
      // is the same move unless it does something else.
      const std::string afterKey = f.after.Key();
      if (std::none_of(n.found.begin(), n.found.end(),
                       [&](const Found& g) { return g.id == f.id && g.after.Key() == afterKey; }))
        n.found.push_back(std::move(f));
      cur = -1;
      return;
    }
    if (entryChanged) {
      cur = -1;
      return;
    }
    const Scan sc = Look();
    std::vector<Step> p = path;
    p.push_back(step);
    const int wi = AddView(n, sc, std::move(p));
    n.views[static_cast<std::size_t>(vi)].nav.emplace_back(std::move(step), wi);
    cur = wi;
  }

  int SelectedItemOf(const Node& n, int vi) {
    const std::string& k = n.views[static_cast<std::size_t>(vi)].key;
    auto at = k.find(" sel");
    return at == std::string::npos ? -1 : std::atoi(k.c_str() + at + 4);
  }

  bool ClueSeen(const LockTable::Lock& l) {
    if (l.clueScreens.empty() && l.clueItems.empty()) return true;
    for (int s : l.clueScreens)
      if (screensSeen.contains(s)) return true;
    for (int i : l.clueItems)
      if (itemsHeld.contains(i)) return true;
    return false;
  }

  void Explore(int ni) {
    Node& n0 = nodes[static_cast<std::size_t>(ni)];
    n0.views.clear();
    // A state explored again (a lock whose clue was learnt since) keeps its moves in
    // their places, since edges name them by place; new ones go after.
    std::vector<Found> before = std::move(n0.found);
    n0.found.clear();
    n0.blockedLocks.clear();
    struct Merge {
      Node& n;
      std::vector<Found>& before;
      ~Merge() {
        for (Found& f : n.found)
          if (std::none_of(before.begin(), before.end(),
                           [&](const Found& g) { return g.id == f.id && g.after.Key() == f.after.Key(); }))
            before.push_back(std::move(f));
        n.found = std::move(before);
      }
    } merge{n0, before};
    if (!Restore(n0.state)) {
      Fail("error", "the state cannot be put back through the save store", PathScript(ni, false));
      nodes[static_cast<std::size_t>(ni)].explored = true;
      return;
    }
    AddView(n0, Look(), {});
    cur = 0;
    // A trial's result is looked at where the trial was made: the views on the way there
    // are recorded, taps are tried only on that screen.
    int focus = -1;
    if (opt.reduce && n0.trial && n0.parentEdge >= 0) {
      const Edge& e = edges[static_cast<std::size_t>(n0.parentEdge)];
      const Found& f = nodes[static_cast<std::size_t>(e.from)].found[static_cast<std::size_t>(e.found)];
      focus = f.screen;
      int at = 0;
      for (const Step& s : f.nav) {
        if (!Run(s)) break;
        ++rep.moves;
        TakeErrors();
        if (ProgressState::FromGame().Key() != n0.key) break;
        std::vector<Step> p = nodes[static_cast<std::size_t>(ni)].views[static_cast<std::size_t>(at)].path;
        p.push_back(s);
        const int next = AddView(nodes[static_cast<std::size_t>(ni)], Look(), std::move(p));
        nodes[static_cast<std::size_t>(ni)].views[static_cast<std::size_t>(at)].nav.emplace_back(s, next);
        at = next;
        cur = next;
      }
    }
    for (std::size_t vi = 0; vi < nodes[static_cast<std::size_t>(ni)].views.size(); ++vi) {
      const int v = static_cast<int>(vi);
      const int screenNo = nodes[static_cast<std::size_t>(ni)].views[vi].screen;
      if (focus >= 0 && screenNo != focus) continue;
      if (!opt.screenRanges.empty() && vi > 0 &&
          std::none_of(opt.screenRanges.begin(), opt.screenRanges.end(),
                       [&](const auto& r) { return screenNo >= r.first && screenNo <= r.second; }))
        continue;
      const std::vector<std::string> taps = nodes[static_cast<std::size_t>(ni)].views[vi].taps;
      const std::vector<std::string> lockPaths = nodes[static_cast<std::size_t>(ni)].views[vi].lockNames;
      if (opt.trace && opt.traceViews) opt.trace("  view " + std::to_string(vi) + ": " + nodes[static_cast<std::size_t>(ni)].views[vi].key);
      const int selected = SelectedItemOf(nodes[static_cast<std::size_t>(ni)], v);
      for (const std::string& t : taps) {
        // With an item selected the other cells are not tried (selecting another is done
        // from the view without a selection), nor the selected cell's zoom board but
        // from the first view.
        if (selected >= 0 && t.rfind(kItemCells, 0) == 0 &&
            !(t == kItemCells + std::to_string(selected) &&
              nodes[static_cast<std::size_t>(ni)].views[vi].screen == nodes[static_cast<std::size_t>(ni)].views[0].screen))
          continue;
        Node& n = nodes[static_cast<std::size_t>(ni)];
        if (!GoTo(n, v)) {
          if (opt.trace && opt.traceViews) opt.trace("  cannot go back to view " + std::to_string(v) + ": " + runner->lastFailure());
          break;
        }
        Step s;
        s.label = t;
        if (!Tap(t, s)) continue;
        AfterMove(ni, v, std::move(s), t, false);
      }
      for (const std::string& lockPath : lockPaths) {
        const std::string name = lockPath.substr(lockPath.rfind('/') + 1);
        const LockTable::Lock* lock = locks.Find(name);
        // Each single input from the entry a visit starts with (the entry space is
        // capped there: the answer is the one entry taken further).
        std::set<std::string> inputs;
        for (const auto& [k, l] : locks.locks())
          if (k == name)
            for (const auto& w : l.wheels) inputs.insert(w);
        if (lock)
          for (const auto& t : lock->taps) inputs.insert(t);
        for (const std::string& in : inputs) {
          Node& n = nodes[static_cast<std::size_t>(ni)];
          if (!GoTo(n, v)) break;
          Step s;
          s.label = name + " " + in;
          if (!Tap(lockPath + "/" + in, s)) continue;
          AfterMove(ni, v, std::move(s), name + " " + in, true);
        }
        if (!lock) continue;
        if (!ClueSeen(*lock)) {
          nodes[static_cast<std::size_t>(ni)].blockedLocks.insert(name);
          continue;
        }
        Node& n = nodes[static_cast<std::size_t>(ni)];
        if (!GoTo(n, v)) continue;
        Step s;
        s.label = name + " answer";
        bool ok = true;
        for (const std::string& t : locks.AnswerTaps(*lock, rep.riddleSuji3, rep.riddleMoon))
          ok = ok && Tap(lockPath + "/" + t, s);
        if (ok) AfterMove(ni, v, std::move(s), name + " answer", true);
        else cur = -1;
      }
    }
    nodes[static_cast<std::size_t>(ni)].explored = true;
  }

  // --- the state graph ---------------------------------------------------------------

  int NodeFor(const ProgressState& s, int parentEdge, int depth) {
    const std::string k = s.Key();
    if (auto it = index.find(k); it != index.end()) return it->second;
    Node n;
    n.state = s;
    n.key = k;
    n.parentEdge = parentEdge;
    n.depth = depth;
    nodes.push_back(std::move(n));
    const int id = static_cast<int>(nodes.size() - 1);
    index.emplace(k, id);
    if (!s.cleared()) queue.push_back(id);
    return id;
  }

  int AddEdge(int from, int found, bool trial = false) {
    for (int e : nodes[static_cast<std::size_t>(from)].out)
      if (edges[static_cast<std::size_t>(e)].found == found) return edges[static_cast<std::size_t>(e)].to;
    Edge e;
    e.from = from;
    e.found = found;
    e.trial = trial;
    edges.push_back(e);
    const int ei = static_cast<int>(edges.size() - 1);
    const bool known = index.contains(nodes[static_cast<std::size_t>(from)].found[static_cast<std::size_t>(found)].after.Key());
    const int to = NodeFor(nodes[static_cast<std::size_t>(from)].found[static_cast<std::size_t>(found)].after, ei,
                           nodes[static_cast<std::size_t>(from)].depth + 1);
    edges[static_cast<std::size_t>(ei)].to = to;
    Node& t = nodes[static_cast<std::size_t>(to)];
    if (!known) {
      t.trial = trial;
    } else if (!trial && t.trial) {
      // Reached by a real move too: it is a state like any other.
      t.trial = false;
      if (t.explored) ExpandFully(to);
    }
    nodes[static_cast<std::size_t>(from)].out.push_back(ei);
    ++rep.progressMoves;
    return to;
  }

  void ExpandFully(int ni) {
    Node& n = nodes[static_cast<std::size_t>(ni)];
    n.full = true;
    for (std::size_t f = 0; f < n.found.size(); ++f)
      AddEdge(ni, static_cast<int>(f), opt.reduce && IsTrial(n.found[f].after.Diff(n.state)));
  }

  // The key move of `parent` led to `child`: every other move of `parent` must still be
  // there in `child`, with the same change on top of the key move's (they commute and
  // the key move took nothing from them). Otherwise `parent` is expanded in full.
  void CheckKey(int parent, int child) {
    Node& p = nodes[static_cast<std::size_t>(parent)];
    if (p.full) return;
    const Node& c = nodes[static_cast<std::size_t>(child)];
    const Found& key = p.found[static_cast<std::size_t>(p.keyFound)];
    const ProgressState::Change keyChange = key.after.Diff(p.state);
    for (std::size_t f = 0; f < p.found.size(); ++f) {
      if (static_cast<int>(f) == p.keyFound) continue;
      const Found& u = p.found[f];
      const ProgressState expected = u.after.With(keyChange);
      if (IsTrial(u.after.Diff(p.state))) continue;  // explored beside the key move
      const std::string want = expected.Key();
      // The key move's own tap with another item selected is the key move itself.
      if (u.id == key.id && u.after.Key() == key.after.Key()) continue;
      const bool there = std::any_of(c.found.begin(), c.found.end(),
                                     [&](const Found& x) { return x.id == u.id && x.after.Key() == want; });
      if (!there) {
        ++rep.fallbacks;
        if (opt.trace)
          opt.trace("  key move of state " + std::to_string(parent) + " (" + key.id + ") does not commute with " + u.id +
                    "; expanded in full");
        ExpandFully(parent);
        return;
      }
    }
  }

  // A move that takes something back and sets no flag is a trial (a block put in a
  // wrong place of the case, one taken back out of its right place): like a lock's
  // wrong entry, its result is explored one level and kept only when a move of it
  // leads back to a known state.
  static bool IsTrial(const ProgressState::Change& c) { return !c.additive() && c.flagsSet.empty(); }

  void Decide(int ni) {
    Node& n = nodes[static_cast<std::size_t>(ni)];
    for (int p : std::vector<int>(n.keyParents)) CheckKey(p, ni);
    if (!opt.reduce) return ExpandFully(ni);
    if (n.trial) {
      // Back to where it came from (or another known state): nothing new is opened.
      bool back = false;
      for (std::size_t f = 0; f < n.found.size(); ++f)
        if (index.contains(n.found[f].after.Key())) {
          AddEdge(ni, static_cast<int>(f), true);
          back = true;
        }
      if (back) {
        ++rep.trialStates;
        return;
      }
      n.trial = false;
      return ExpandFully(ni);
    }
    // The key move: an additive one if there is one (it can close no cycle), else one
    // that is no trial and leads to a state not met before (so no move is put off forever).
    int pick = -1;
    for (int pass = 0; pass < 3 && pick < 0; ++pass)
      for (std::size_t f = 0; f < n.found.size() && pick < 0; ++f) {
        const ProgressState::Change c = n.found[f].after.Diff(n.state);
        if (n.found[f].after.cleared() || IsTrial(c)) continue;
        const bool fresh = !index.contains(n.found[f].after.Key());
        if (pass == 0 ? c.additive() : pass == 1 ? fresh && c.flagsCleared.empty() : fresh) pick = static_cast<int>(f);
      }
    if (pick < 0) return ExpandFully(ni);
    n.keyFound = pick;
    ++rep.keyStates;
    const int to = AddEdge(ni, pick);
    nodes[static_cast<std::size_t>(to)].keyParents.push_back(ni);
    if (nodes[static_cast<std::size_t>(to)].explored) CheckKey(ni, to);
    // Trials are explored beside the key move, one level each.
    for (std::size_t f = 0; f < n.found.size(); ++f)
      if (IsTrial(n.found[f].after.Diff(n.state))) AddEdge(ni, static_cast<int>(f), true);
  }

  // --- scripts -----------------------------------------------------------------------

  std::vector<int> EdgePath(int ni) {
    std::vector<int> path;
    for (int e = nodes[static_cast<std::size_t>(ni)].parentEdge; e >= 0;
         e = nodes[static_cast<std::size_t>(edges[static_cast<std::size_t>(e)].from)].parentEdge)
      path.push_back(e);
    std::reverse(path.begin(), path.end());
    return path;
  }

  // A runner script from a new game to node `ni`: each progress move from the continued
  // game it was found in (a restart and continue between moves).
  std::vector<std::string> PathScript(int ni, bool withSetup = true) {
    std::vector<std::string> out;
    if (withSetup) out = setup;
    out.insert(out.end(), newGame.begin(), newGame.end());
    // A search that starts from a script's state starts each move from a continued game.
    bool first = opt.startScript.empty();
    for (int e : EdgePath(ni)) {
      const Edge& ed = edges[static_cast<std::size_t>(e)];
      const Found& f = nodes[static_cast<std::size_t>(ed.from)].found[static_cast<std::size_t>(ed.found)];
      if (!first) out.insert(out.end(), hardContinue.begin(), hardContinue.end());
      first = false;
      out.push_back("# " + f.id + " -> " + f.after.Diff(nodes[static_cast<std::size_t>(ed.from)].state).ToString());
      Append(out, f.nav);
      Append(out, {f.step});
    }
    return out;
  }

  // The walkthrough as one game: between progress moves the player goes back to the
  // title through the menu and continues (boards closed first), as a player can, instead
  // of restarting. Each move is played live and checked; where going through the menu does
  // not give the state the move was found from, that one change is a restart.
  std::string playFailure;
  std::vector<std::string> PlayedThrough(int goal) {
    setup.push_back("ads fail interstitial");
    runner.reset();
    std::filesystem::remove_all(opt.workDir);
    std::filesystem::create_directories(opt.workDir);
    StartGame();
    std::vector<std::string> out = setup;
    out.insert(out.end(), newGame.begin(), newGame.end());
    Step first;
    Settle(first);
    out.insert(out.end(), first.lines.begin(), first.lines.end());
    auto play = [&](const std::vector<std::string>& lines) {
      for (const auto& l : lines) {
        if (!Line(l)) {
          playFailure = l + ": " + runner->lastFailure();
          return false;
        }
        out.push_back(l);
      }
      return true;
    };
    bool start = true;
    for (int e : EdgePath(goal)) {
      const Edge& ed = edges[static_cast<std::size_t>(e)];
      const Node& from = nodes[static_cast<std::size_t>(ed.from)];
      const Found& f = from.found[static_cast<std::size_t>(ed.found)];
      if (!start) {
        const std::size_t mark = out.size();
        Step back;
        for (int i = 0; i < 4; ++i) {
          std::string close;
          for (const std::string& t : Look().taps)
            if (t.rfind("/CanvasUI/Panel/ItemCanvas/", 0) == 0 && t.ends_with("/CloseButton")) close = t;
          if (close.empty() || !Tap(close, back)) break;
        }
        const bool ok = Tap("/CanvasUI/Panel/GameObj/MenuButtonGroupObj/MenuObj/MenuButton", back) &&
                        Tap("/CanvasUI/Panel/BoardCanvas/MenuBoard/GoTitleButton", back) &&
                        Tap(kLoadButton, back);
        if (ok && ProgressState::FromGame().Key() == from.key && AC::nowScreenNo == 100) {
          out.insert(out.end(), back.lines.begin(), back.lines.end());
        } else {
          out.resize(mark);
          if (!play(hardContinue)) throw std::runtime_error("cannot continue");
        }
      }
      start = false;
      out.push_back("# " + f.id + " -> " + f.after.Diff(from.state).ToString());
      for (const Step& s : f.nav)
        if (!play(s.lines)) throw std::runtime_error("the way to " + f.id + " fails at " + playFailure);
      if (!play(f.step.lines)) throw std::runtime_error(f.id + " fails at " + playFailure);
      if (ProgressState::FromGame().Key() != f.after.Key())
        throw std::runtime_error(f.id + " does " + ProgressState::FromGame().Diff(from.state).ToString() + " in play");
    }
    for (const char* l : {"expect event 0 set", "expect active /CanvasUI/Panel/ClearObj",
                          "tap /CanvasUI/Panel/ClearObj/ClearButtonObj/TitleButton", "wait 1.5",
                          "expect active /CanvasUI/Panel/TitleUIObj", "expect screen 0"})
      out.emplace_back(l);
    return out;
  }

  // --- the whole search ----------------------------------------------------------------

  void Analyse() {
    // Which states reach the clear (backwards over the edges).
    std::vector<std::vector<int>> in(nodes.size());
    for (const Edge& e : edges) in[static_cast<std::size_t>(e.to)].push_back(e.from);
    std::vector<bool> reach(nodes.size(), false);
    std::deque<int> q;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].state.cleared()) {
        reach[i] = true;
        q.push_back(static_cast<int>(i));
      }
    while (!q.empty()) {
      int a = q.front();
      q.pop_front();
      for (int b : in[static_cast<std::size_t>(a)])
        if (!reach[static_cast<std::size_t>(b)]) {
          reach[static_cast<std::size_t>(b)] = true;
          q.push_back(b);
        }
    }
    rep.clearReachable = !nodes.empty() && reach[0];
    // The first dead end (nothing left that makes progress) is the clearest report;
    // otherwise the first state, in search order, that cannot reach the clear.
    int bad = -1;
    for (std::size_t i = 0; i < nodes.size() && bad < 0; ++i)
      if (nodes[i].explored && !reach[i] && nodes[i].out.empty()) bad = static_cast<int>(i);
    for (std::size_t i = 0; i < nodes.size() && bad < 0; ++i)
      if (nodes[i].explored && !reach[i]) bad = static_cast<int>(i);
    if (bad >= 0 && rep.finished) {
      std::size_t count = 0;
      for (std::size_t i = 0; i < nodes.size(); ++i) count += nodes[i].explored && !reach[i];
      const Node& b = nodes[static_cast<std::size_t>(bad)];
      std::string what = b.out.empty() ? "no move makes progress" : "the clear cannot be reached";
      if (!b.blockedLocks.empty()) {
        what += "; answers not yet learnt:";
        for (const auto& l : b.blockedLocks) what += " " + l;
      }
      Fail("softlock",
           std::to_string(count) + " reachable state(s) cannot reach the clear; the first: state " +
               std::to_string(bad) + " (" + what + ")",
           PathScript(bad));
    }
    // The state graph per floor: states as points (trials small and grey, the cleared
    // state and softlocks marked), moves as arrows, trials dashed.
    auto floorOf = [&](const Node& n) { return n.state.flags[40] ? 2 : n.state.flags[24] ? 1 : 0; };
    rep.dot.assign(3, "");
    for (int fl = 0; fl < 3; ++fl) {
      std::ostringstream d;
      d << "digraph states {\n  graph [rankdir=LR, ranksep=0.3, nodesep=0.05];\n"
        << "  node [shape=point, width=0.08, label=\"\"];\n  edge [arrowsize=0.3, penwidth=0.5];\n";
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (floorOf(nodes[i]) != fl) continue;
        d << "  s" << i;
        if (nodes[i].state.cleared()) d << " [width=0.25, color=green]";
        else if (!reach[i] && nodes[i].explored) d << " [width=0.2, color=red]";
        else if (nodes[i].trial) d << " [width=0.04, color=gray]";
        d << ";\n";
      }
      for (const Edge& e : edges) {
        const int a = floorOf(nodes[static_cast<std::size_t>(e.from)]), b = floorOf(nodes[static_cast<std::size_t>(e.to)]);
        if (a != fl && b != fl) continue;
        if (a != fl) d << "  s" << e.from << " [color=blue];\n";
        if (b != fl) d << "  s" << e.to << " [color=blue];\n";
        d << "  s" << e.from << " -> s" << e.to << (e.trial ? " [style=dashed, color=gray]" : "") << ";\n";
      }
      d << "}\n";
      rep.dot[static_cast<std::size_t>(fl)] = d.str();
    }
    // The walkthrough: the shortest path to a cleared state (search order is breadth first).
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].state.cleared()) {
        walkNode = static_cast<int>(i);
        break;
      }
  }
  int walkNode = -1;

  SolverReport Run() {
    started = Clock::now();
    std::string err;
    auto table = LockTable::Load(opt.locksFile, err);
    if (!table) {
      rep.failures.push_back({"error", err, ""});
      return rep;
    }
    locks = std::move(*table);
    std::filesystem::remove_all(opt.workDir);
    std::filesystem::create_directories(opt.workDir);
    logListener = eng::log::AddListener([this](eng::log::Level level, std::string_view text) {
      if (level == eng::log::Level::Error) errorsNow.emplace_back(text);
      if (level == eng::log::Level::Warning && warningsSeen.insert(std::string(text)).second)
        rep.warnings.emplace_back(text);
    });
    eng::log::SetQuiet(true);
    setup = {"screen " + std::to_string(opt.screenWidth) + " " + std::to_string(opt.screenHeight),
             "seed " + std::to_string(opt.seed)};
    if (!opt.riddleSuji3.empty()) setup.push_back("store set RiddleSuji3 string " + opt.riddleSuji3);
    if (!opt.riddleMoon.empty()) setup.push_back("store set RiddleMoon string " + opt.riddleMoon);
    if (!opt.startScript.empty()) setup.clear();
    try {
      newGame = {"start", std::string("tap ") + kStartButton};
      if (!opt.startScript.empty()) newGame = opt.startScript;
      StartGame();
      Step s;
      Settle(s);
      newGame.insert(newGame.end(), s.lines.begin(), s.lines.end());
      hardContinue = {"restart", "start", std::string("tap ") + kLoadButton, "wait 2"};
      rep.riddleSuji3 = AC::riddleSuji3;
      for (int v : AC::riddleMoon) rep.riddleMoon += std::to_string(v);
      TakeErrors();
      NodeFor(ProgressState::FromGame(), -1, 0);
      bool again = true;
      while (again) {
        while (!queue.empty()) {
          if (opt.maxStates && rep.states >= opt.maxStates) break;
          const int ni = queue.front();
          queue.pop_front();
          Explore(ni);
          ++rep.states;
          Decide(ni);
          if (opt.trace) {
            const Node& n = nodes[static_cast<std::size_t>(ni)];
            const std::string from =
                n.parentEdge < 0 ? std::string()
                                 : " from " + std::to_string(edges[static_cast<std::size_t>(n.parentEdge)].from) +
                                       (edges[static_cast<std::size_t>(n.parentEdge)].trial ? " (trial)" : "");
            opt.trace("state " + std::to_string(ni) + from + " depth " + std::to_string(n.depth) + ": " +
                      std::to_string(n.views.size()) + " views, " + std::to_string(n.found.size()) +
                      " progress moves" + (n.keyFound >= 0 && !n.full ? " (one taken)" : "") + ", " +
                      std::to_string(Since(started)) + " s");
            if (opt.traceViews) opt.trace("    key " + n.key);
            if (opt.traceViews)
              for (const Found& f : n.found) opt.trace("    " + f.id + " -> " + f.after.Diff(n.state).ToString());
          }
        }
        // A lock whose clue was learnt later on some path is tried again where it was held back.
        again = false;
        if (!queue.empty()) break;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
          bool retry = false;
          for (const auto& name : nodes[i].blockedLocks)
            retry = retry || (locks.Find(name) && ClueSeen(*locks.Find(name)));
          if (!retry) continue;
          const std::size_t before = nodes[i].found.size();
          Explore(static_cast<int>(i));
          if (nodes[i].found.size() != before) ExpandFully(static_cast<int>(i));
          again = true;
        }
      }
      rep.finished = queue.empty();
    } catch (const std::exception& e) {
      rep.failures.push_back({"error", e.what(), ""});
    }
    Analyse();
    if (walkNode >= 0) {
      rep.walkthrough = PathScript(walkNode, true);
      // The clear, then back to the title.
      for (const char* l : {"expect event 0 set", "expect active /CanvasUI/Panel/ClearObj",
                            "tap /CanvasUI/Panel/ClearObj/ClearButtonObj/TitleButton", "wait 1.5",
                            "expect ad interstitial", "close ad", "wait 1",
                            "expect active /CanvasUI/Panel/TitleUIObj", "expect screen 0"})
        rep.walkthrough.emplace_back(l);
      try {
        rep.walkthroughInPlay = PlayedThrough(walkNode);
      } catch (const std::exception& e) {
        rep.walkthroughInPlay.clear();
        rep.warnings.push_back(std::string("the walkthrough does not play as one game: ") + e.what());
      }
    }
    rep.seconds = Since(started);
    eng::log::RemoveListener(logListener);
    return rep;
  }
};

Solver::Solver(SolverOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
Solver::~Solver() = default;
SolverReport Solver::Run() { return impl_->Run(); }

std::string SolverReport::Summary() const {
  std::ostringstream o;
  o << "riddles: suji3 " << riddleSuji3 << ", moon " << riddleMoon << "\n";
  o << "states explored: " << states << (finished ? "" : " (stopped before the end)") << "\n";
  o << "progress moves: " << progressMoves << ", moves tried: " << moves << ", views: " << views
    << ", restores: " << restores << ", frames: " << frames << "\n";
  o << "reduction: " << keyStates << " states took one independent move, " << fallbacks << " fell back, "
    << trialStates << " trial states\n";
  o << "time: " << seconds << " s (restore " << restoreSeconds << " s, moves " << moveSeconds << " s, scans "
    << scanSeconds << " s)\n";
  if (unreproducible) o << "views not reproduced after a restore: " << unreproducible << "\n";
  o << "clear reachable from a new game: " << (clearReachable ? "yes" : "no") << "\n";
  for (const auto& w : warnings) o << "warning: " << w << "\n";
  for (const auto& f : failures) o << f.kind << ": " << f.message << "\n" << f.script;
  o << (ok() ? "no softlock, no error\n" : "FAILED\n");
  return o.str();
}

}  // namespace game::solver
