/*
 * Writes log lines to spdlog and to registered listeners, with one mutex guarding the shared
 * state. Write copies the listener list and calls the listeners after unlocking, so a listener may
 * itself log or add and remove listeners without a deadlock. Quiet mode silences spdlog but not
 * the listeners.
 */
#include "engine/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

namespace eng::log {
namespace {
struct State {
  std::mutex mutex;
  std::vector<std::pair<int, Listener>> listeners;
  int nextId = 1;
  bool quiet = false;
};
State& state() {
  // Built on first use, so logging works during static initialisation too.
  static State s;
  return s;
}
}  // namespace

void Write(Level level, std::string_view text) {
  auto& s = state();
  std::vector<std::pair<int, Listener>> listeners;
  bool quiet;
  {
    std::lock_guard lock(s.mutex);
    listeners = s.listeners;
    quiet = s.quiet;
  }
  if (!quiet) {
    switch (level) {
      case Level::Info: spdlog::info("{}", text); break;
      case Level::Warning: spdlog::warn("{}", text); break;
      case Level::Error: spdlog::error("{}", text); break;
    }
  }
  for (auto& [id, fn] : listeners) fn(level, text);
}

int AddListener(Listener listener) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.listeners.emplace_back(s.nextId, std::move(listener));
  return s.nextId++;
}

void RemoveListener(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // A Write already under way may still call the removed listener from its copy.
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

void SetQuiet(bool quiet) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

}  // namespace eng::log
