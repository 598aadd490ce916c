#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::solver {

/// How the solver enters each lock's answer, and where the player learns it. A lock is
/// found by the name of its object on a screen ("ClosetLock"); its taps are paths below
/// that object. The game itself judges the entry: the table only says which taps make it.
class LockTable {
 public:
  struct Lock {
    std::string name;
    /// Riddle whose digits give the number of taps on each wheel ("RiddleSuji3",
    /// "RiddleMoon"), or empty for a fixed answer.
    std::string riddle;
    /// The digits of a fixed answer when there is no riddle ("312546").
    std::string digits;
    /// Wheel buttons, one per digit, each tapped that many times.
    std::vector<std::string> wheels;
    /// Taps after the wheels (the whole answer for fixed ones), OK last.
    std::vector<std::string> taps;
    /// The answer counts once any of these screens has been seen or any of these
    /// items has been held on some explored path.
    std::vector<int> clueScreens;
    std::vector<int> clueItems;
  };

  /// Reads the table (JSON); nullopt with `error` set when it is malformed.
  static std::optional<LockTable> Load(const std::filesystem::path& file, std::string& error);
  /// The lock whose object is named `name`, or nullptr.
  const Lock* Find(const std::string& name) const;
  /// The tap paths (below the lock object) that enter the answer for these riddles.
  std::vector<std::string> AnswerTaps(const Lock& lock, const std::string& riddleSuji3,
                                      const std::string& riddleMoon) const;
  const std::map<std::string, Lock>& locks() const { return locks_; }

 private:
  std::map<std::string, Lock> locks_;
};

}  // namespace game::solver
