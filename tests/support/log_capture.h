#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

/// Collects the log lines written while it is alive (of one level only, when given).
class LogCapture {
 public:
  explicit LogCapture(std::optional<eng::log::Level> only = std::nullopt) {
    id_ = eng::log::AddListener([this, only](eng::log::Level level, std::string_view text) {
      if (!only || level == *only) lines_.emplace_back(text);
    });
  }
  ~LogCapture() { eng::log::RemoveListener(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// True when some line contains `text`.
  bool Contains(std::string_view text) const {
    for (const auto& l : lines_)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace testsupport
