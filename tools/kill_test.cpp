// Kill test: plays the real game making progress (event flags, items picked up and used,
// new games) and kills it with SIGKILL at random moments, starting it again on the same
// save folder each time. After every kill, before the game opens the file again, it checks
//   - the save file passes SQLite's integrity_check;
//   - every change the game had finished saving before the kill is there (the game
//     reports each finished step through a pipe; only the step in flight may be partial);
//   - the tables agree: well-formed event and item strings, no item in two slots, every
//     item in a slot held in the bar and every held item in a slot.
//
//   kill_test [--kills N] [--seed S] [--dir FOLDER] [--content FOLDER] [--max-delay-ms M]
//
// Prints one line per failure and "N passed, M failed" at the end; exits 1 on any failure.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace fs = std::filesystem;
using AC = game::ApplicationController;

namespace {

// The keys whose agreement is checked; riddles are drawn at random and left out.
std::vector<std::string> TableKeys() {
  std::vector<std::string> keys = {"EventInfo", "ItemInfo"};
  for (int i = 1; i <= 12; ++i) keys.push_back("Item" + std::to_string(i));
  return keys;
}

enum class Kind { Event, Get, Use, NewGame };

// Step n of the endless play: a cycle of 25 steps that sets flags, picks items up and
// uses them, and starts a new game at its end.
Kind KindOf(long n) {
  const long k = n % 25;
  if (k == 0) return Kind::NewGame;
  if (k % 3 == 1) return Kind::Event;
  if (k % 3 == 2) return Kind::Get;
  return Kind::Use;
}
int EventOf(long n) { return static_cast<int>((n * 7) % 100); }
int GetItemOf(long n) { return 1 + static_cast<int>(n % 18); }

// The keys a step may change; the others must read exactly as the last finished step left them.
std::set<std::string> KeysTouchedBy(long n) {
  switch (KindOf(n)) {
    case Kind::Event: return {"EventInfo"};
    case Kind::Get:
    case Kind::Use: {
      std::set<std::string> keys = {"ItemInfo"};
      for (int i = 1; i <= 12; ++i) keys.insert("Item" + std::to_string(i));
      return keys;
    }
    case Kind::NewGame: break;
  }
  const auto all = TableKeys();
  return {all.begin(), all.end()};
}

// Key values as text ("" for absent): "i:<int>" or "s:<string>".
using Snapshot = std::map<std::string, std::string>;

std::string Encode(const Snapshot& s) {
  std::string out;
  for (const auto& [k, v] : s) out += k + "=" + v + ";";
  return out;
}
Snapshot Decode(const std::string& line) {
  Snapshot s;
  std::istringstream in(line);
  std::string part;
  while (std::getline(in, part, ';')) {
    const auto eq = part.find('=');
    if (eq != std::string::npos) s[part.substr(0, eq)] = part.substr(eq + 1);
  }
  return s;
}

Snapshot FromStore(const eng::SaveStore& store) {
  Snapshot s;
  for (const std::string& k : TableKeys()) {
    if (store.HasInt(k)) {
      s[k] = "i:" + std::to_string(store.GetInt(k));
    } else if (store.HasString(k)) {
      s[k] = "s:" + store.GetString(k);
    } else {
      s[k] = "";
    }
  }
  return s;
}

// Reads the file as it lies on disk, without the game.
struct DiskState {
  std::string integrity;
  Snapshot values;
};
DiskState ReadDisk(const fs::path& file) {
  DiskState d;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    d.integrity = "cannot open: " + std::string(db ? sqlite3_errmsg(db) : "?");
    sqlite3_close(db);
    return d;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    d.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  for (const std::string& k : TableKeys()) d.values[k] = "";
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (!d.values.contains(key)) continue;
      const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
      d.values[key] = (type == "int" ? "i:" : "s:") + std::string(v ? v : "");
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return d;
}

// What is wrong with how the tables agree; empty when they do.
std::vector<std::string> Disagreements(const Snapshot& s) {
  std::vector<std::string> out;
  const std::string events = s.at("EventInfo");
  if (!events.empty()) {
    if (events.size() != 2 + 100 || events.find_first_not_of("01", 2) != std::string::npos)
      out.push_back("EventInfo is not 100 flags: " + events);
  }
  std::string items = s.at("ItemInfo");
  if (!items.empty()) {
    items.erase(0, 2);
    if (items.size() != 30 || items.find_first_not_of("0123456789") != std::string::npos) {
      out.push_back("ItemInfo is not 30 digits: " + items);
      items.clear();
    }
  }
  auto held = [&](int item) {
    if (items.empty()) return false;
    const int code = items[static_cast<std::size_t>(item)] - '0';
    return code == game::Const::ItemInfo::GET_ITEM || code == game::Const::ItemInfo::SELECT_ITEM;
  };
  std::set<int> inSlots;
  for (int i = 1; i <= 12; ++i) {
    const std::string v = s.at("Item" + std::to_string(i));
    if (v.empty()) continue;
    const int item = std::atoi(v.c_str() + 2);
    if (item == 99) continue;
    if (item < 0 || item >= 30) {
      out.push_back("slot " + std::to_string(i) + " holds no item: " + v);
      continue;
    }
    if (!inSlots.insert(item).second) out.push_back("item " + std::to_string(item) + " is in two slots");
    if (!held(item)) out.push_back("slot " + std::to_string(i) + " holds item " + std::to_string(item) +
                                   " which is not in the bar (state " + items.substr(static_cast<std::size_t>(item), 1) + ")");
  }
  for (int item = 0; item < 30 && !items.empty(); ++item) {
    if (held(item) && !inSlots.contains(item))
      out.push_back("item " + std::to_string(item) + " is held but in no slot");
  }
  return out;
}

// The content check a boot runs, done once in this process before any game is forked:
// each game process inherits its result and starts at once, so the rounds spend their
// time saving rather than reading every content file again. Its game, on a folder of
// its own, is gone again (no thread of it left) before the first fork.
bool CheckContentBeforeForking(const fs::path& content, const fs::path& scratch) {
  eng::log::SetQuiet(true);
  eng::TestPlatform platform;
  eng::RecordingAudio audio(content);
  bool ok = false;
  {
    game::Game g(content, scratch, platform, audio);
    ok = g.Boot(game::Game::Checks::FilesOnly);
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return ok;
}

// The game process: boots the real game on the save folder, then plays steps from
// `next` on, reporting each finished step with the tables it saved.
[[noreturn]] void PlayChild(const fs::path& content, const fs::path& saves, long next, int out) {
  eng::log::SetQuiet(true);
  eng::TestPlatform platform;
  platform.SetScreenSize(1080, 1920);
  platform.SetPersistentDataFolder(saves.string());
  eng::RecordingAudio audio(content);
  game::Game g(content, saves, platform, audio);
  if (!g.Boot(game::Game::Checks::FilesOnly)) _exit(3);
  auto& world = g.world();
  for (int i = 0; i < 600 && !world.bus().FindByTag("ApplicationController"); ++i) {
    g.Step(1.f / 60);
    g.EndFrame();
  }
  eng::Object* ac = world.bus().FindByTag("ApplicationController");
  eng::Object* items = world.bus().FindByTag("ItemController");
  if (!ac || !items) _exit(4);
  // The item bar as play builds it from the saved slots.
  world.bus().Send(items, "InitItemProc");
  auto report = [&](const std::string& line) {
    const std::string l = line + "\n";
    if (write(out, l.data(), l.size()) != static_cast<ssize_t>(l.size())) _exit(5);
  };
  report("ready");
  for (long n = next;; ++n) {
    switch (KindOf(n)) {
      case Kind::Event: world.bus().Send(ac, "SaveEventInfoProc", eng::Arg(EventOf(n))); break;
      case Kind::Get: world.bus().Send(items, "GetAgainItem", eng::Arg(GetItemOf(n))); break;
      case Kind::Use: world.bus().Send(items, "DeleteItem", eng::Arg(GetItemOf(n - 1))); break;
      case Kind::NewGame:
        world.bus().Send(ac, "DeleteDataProc");
        world.bus().Send(items, "InitItemProc");
        break;
    }
    report("done " + std::to_string(n) + " " + Encode(FromStore(g.store())));
    g.Step(1.f / 60);
    g.EndFrame();
  }
}

struct Options {
  int kills = 50;
  unsigned seed = 1;
  fs::path dir = "kill_test_work";
  fs::path content = OBS_CONTENT_DIR;
  int maxDelayMs = 150;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--kills") o.kills = std::atoi(value().c_str());
    else if (a == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value().c_str(), nullptr, 10));
    else if (a == "--dir") o.dir = value();
    else if (a == "--content") o.content = value();
    else if (a == "--max-delay-ms") o.maxDelayMs = std::atoi(value().c_str());
    else {
      std::fprintf(stderr, "usage: kill_test [--kills N] [--seed S] [--dir FOLDER] [--content FOLDER] [--max-delay-ms M]\n");
      return 2;
    }
  }
  std::error_code ec;
  fs::remove_all(o.dir, ec);
  fs::create_directories(o.dir);
  const fs::path file = o.dir / "save.db";
  if (!CheckContentBeforeForking(o.content, o.dir / "content_check")) {
    std::printf("the content check failed on %s\n", o.content.string().c_str());
    return 2;
  }

  std::mt19937 rng(o.seed);
  std::uniform_int_distribution<int> delay(0, o.maxDelayMs * 1000);
  long lastDone = 0;  // the step whose save finished last; 0 = none yet
  Snapshot expected;
  for (const auto& k : TableKeys()) expected[k] = "";
  int passed = 0, failed = 0;
  long steps = 0;
  const auto began = std::chrono::steady_clock::now();

  for (int round = 1; round <= o.kills; ++round) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return 2;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
      close(pipefd[0]);
      PlayChild(o.content, o.dir, lastDone + 1, pipefd[1]);
    }
    close(pipefd[1]);
    FILE* in = fdopen(pipefd[0], "r");
    std::string buffer;
    auto readLine = [&](std::string& line) {
      char chunk[8192];
      while (true) {
        if (auto nl = buffer.find('\n'); nl != std::string::npos) {
          line = buffer.substr(0, nl);
          buffer.erase(0, nl + 1);
          return true;
        }
        if (!std::fgets(chunk, sizeof chunk, in)) return false;
        buffer += chunk;
      }
    };
    std::string line;
    const bool ready = readLine(line) && line == "ready";
    if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Every step reported before the kill was saved.
    while (readLine(line)) {
      if (line.rfind("done ", 0) != 0) continue;
      const auto space = line.find(' ', 5);
      lastDone = std::atol(line.substr(5, space - 5).c_str());
      expected = Decode(line.substr(space + 1));
      ++steps;
    }
    fclose(in);
    if (!ready) {
      std::printf("kill %d: the game did not start (status %d)\n", round, status);
      ++failed;
      break;
    }

    std::vector<std::string> problems;
    const DiskState disk = ReadDisk(file);
    if (disk.integrity != "ok") problems.push_back("integrity_check: " + disk.integrity);
    const std::set<std::string> inFlight = KeysTouchedBy(lastDone + 1);
    for (const auto& [key, value] : expected) {
      if (inFlight.contains(key)) continue;
      if (disk.values.at(key) != value)
        problems.push_back(key + " lost the last saved step " + std::to_string(lastDone) + ": disk has '" +
                           disk.values.at(key) + "', saved was '" + value + "'");
    }
    for (auto& d : Disagreements(disk.values)) problems.push_back(std::move(d));
    for (const auto& p : problems) std::printf("kill %d (after step %ld): %s\n", round, lastDone, p.c_str());
    (problems.empty() ? passed : failed)++;
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("kill test: %d kills, %ld steps saved, %.1f s\n", passed + failed, steps, secs);
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
