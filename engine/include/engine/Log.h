#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <spdlog/fmt/fmt.h>

namespace eng::log {

/// Severity of a log line.
enum class Level { Info, Warning, Error };

/// Writes one line. Lines also reach every listener (the headless runner keeps them
/// for `expect log`).
void Write(Level level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
  Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

/// A listener sees every line after it was written. Returns an id for RemoveListener.
using Listener = std::function<void(Level, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);

/// Silences the console sink (listeners still get every line). Off by default.
void SetQuiet(bool quiet);

}  // namespace eng::log
