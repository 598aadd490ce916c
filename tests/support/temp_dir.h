#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

/// A new, empty folder under the temp folder whose name starts with `prefix` (a '/' in it,
/// as in parameterised test names, becomes '_'). The name is made unique by the system, so
/// no other test of this run, a repeat or another checkout's run on the same machine gets
/// it or deletes it, even across process id namespaces. The caller removes it when done.
/// Throws std::runtime_error when the temp folder takes no new folder.
inline std::filesystem::path MakeTempDir(std::string_view prefix) {
  std::string name(prefix);
  for (char& c : name)
    if (c == '/' || c == '\\') c = '_';
  std::string tmpl = (std::filesystem::temp_directory_path() / (name + "XXXXXX")).string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temp folder like " + tmpl);
  return tmpl;
}

}  // namespace testsupport
