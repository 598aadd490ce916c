#pragma once

#include <memory>

namespace eng {

/// A GL context with no window and no display server: EGL on Mesa's surfaceless
/// platform (llvmpipe when there is no GPU), OpenGL ES 3.0, falling back to the default
/// EGL display and then to desktop OpenGL 3.3 core (tried first when the environment has
/// OBS_OFFSCREEN_GL=desktop). Draws only into framebuffer objects.
class OffscreenContext {
 public:
  /// nullptr, logged, when no EGL display or context can be had.
  static std::unique_ptr<OffscreenContext> Create();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  /// Opens the process-wide surfaceless display (where Mesa offers it) and keeps it, and
  /// with it the GL driver, loaded until exit. Windows call it: SDL unloads the driver
  /// when its last window goes, and the driver's global allocations then look leaked.
  static void KeepDriverLoaded();

  /// Makes the context current on the calling thread (cheap when it already is).
  void MakeCurrent();
  bool desktopGl() const { return desktop_; }

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  bool desktop_ = false;
};

}  // namespace eng
