/*
 * Reads lock answers from a JSON file and turns them into lists of button taps. Load is all or
 * nothing: the first bad entry discards the table and reports the file and the lock. Find gives a
 * pointer into the table, so the table must outlive it, and AnswerTaps expands that lock's digits
 * into taps.
 */
#include "game/solver/LockTable.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace game::solver {

std::optional<LockTable> LockTable::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot open";
    return std::nullopt;
  }
  // Exceptions are off, so a syntax error shows up as a discarded value; the last argument allows
  // comments in the file.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  if (j.is_discarded() || !j.is_object()) {
    error = file.string() + ": not a JSON object";
    return std::nullopt;
  }
  LockTable table;
  for (auto& [name, v] : j.items()) {
    // A missing key takes its default, while a value of the wrong type throws and is reported with
    // the lock's name.
    try {
      Lock l;
      l.name = name;
      l.riddle = v.value("riddle", "");
      l.digits = v.value("digits", "");
      l.wheels = v.value("wheels", std::vector<std::string>{});
      l.taps = v.value("taps", std::vector<std::string>{});
      l.clueScreens = v.value("clueScreens", std::vector<int>{});
      l.clueItems = v.value("clueItems", std::vector<int>{});
      if (!l.riddle.empty() && l.riddle != "RiddleSuji3" && l.riddle != "RiddleMoon") {
        error = file.string() + ": " + name + ": riddle must be RiddleSuji3 or RiddleMoon";
        return std::nullopt;
      }
      table.locks_.emplace(name, std::move(l));
    } catch (const nlohmann::json::exception& e) {
      error = file.string() + ": " + name + ": " + e.what();
      return std::nullopt;
    }
  }
  return table;
}

const LockTable::Lock* LockTable::Find(const std::string& name) const {
  auto it = locks_.find(name);
  return it == locks_.end() ? nullptr : &it->second;
}

std::vector<std::string> LockTable::AnswerTaps(const Lock& lock, const std::string& riddleSuji3,
                                               const std::string& riddleMoon) const {
  std::vector<std::string> out;
  const std::string& digits = lock.riddle.empty()               ? lock.digits
                              : lock.riddle == "RiddleSuji3" ? riddleSuji3
                                                             : riddleMoon;
  // Stops at the shorter of wheels and digits. For digits "312" the first wheel is tapped three
  // times, the second once and the third twice.
  for (std::size_t i = 0; i < lock.wheels.size() && i < digits.size(); ++i) {
    // A character that is not a digit counts as 0, so its wheel gets no taps but keeps its place.
    const int n = digits[i] >= '0' && digits[i] <= '9' ? digits[i] - '0' : 0;
    for (int k = 0; k < n; ++k) out.push_back(lock.wheels[i]);
  }
  out.insert(out.end(), lock.taps.begin(), lock.taps.end());
  return out;
}

}  // namespace game::solver
