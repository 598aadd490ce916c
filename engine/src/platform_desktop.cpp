#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"

namespace eng {

namespace {

std::string_view Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

// A refused URL may carry control characters; keep them out of the terminal.
std::string Printable(std::string_view s) {
  std::string out;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      out += fmt::format("\\x{:02x}", u);
    } else {
      out += c;
    }
  }
  return out;
}

// Starts xdg-open on url without waiting for it. The child forks again and exits
// at once, so the opener is adopted by init and never lingers as our zombie.
void Spawn(const std::string& url) {
  // Everything the children need is built before fork: after it only async-signal-safe calls.
  std::string program = "xdg-open";
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  const pid_t pid = fork();
  if (pid < 0) {
    log::Error("Could not open URL {}: fork failed: {}", url, std::strerror(errno));
    return;
  }
  if (pid == 0) {
    // Its own session, so Ctrl-C on the game's terminal leaves the browser alone.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, STDIN_FILENO);
    // The save file and sockets are ours; the browser must not keep them open.
    close_range(3, ~0U, 0);
    execvp(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    log::Error("Could not open URL {}: starting xdg-open failed", url);
    return;
  }
  log::Info("Opening URL {}", url);
}

}  // namespace

std::string DesktopPlatform::systemLocale() const {
  for (const std::string& locale : preferred_) {
    if (!locale.empty()) return locale;
  }
  return PickEnvironmentLocale(Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"), Env("LANGUAGE"));
}

bool DesktopPlatform::networkReachable() const { return !offline_ && Env("OBS_OFFLINE") != "1"; }

void DesktopPlatform::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    log::Warn("Refused to open URL '{}': only http:// and https:// links without spaces are opened", Printable(url));
    return;
  }
  if (headless_) {
    log::Info("Open URL: {}", url);
    return;
  }
  Spawn(std::string(url));
}

std::string DesktopPlatform::persistentDataFolder() const {
  return dataFolder_.empty() ? SaveStore::DefaultFolder() : dataFolder_;
}

void DesktopPlatform::SetScreenSize(int width, int height) {
  ENG_ASSERT(width >= 0 && height >= 0, "screen size must not be negative");
  width_ = width;
  height_ = height;
}

}  // namespace eng
