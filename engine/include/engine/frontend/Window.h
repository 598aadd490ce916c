#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace eng {

/// One input event of the window. Positions are drawable pixels with y growing
/// downwards, the convention of eng::ui::Tap and HitTest.
struct InputEvent {
  enum class Kind {
    Press,    ///< a pointer went down (left mouse button or the first finger)
    Move,     ///< the pressed pointer moved (drags); only between Press and Release
    Release,  ///< the pressed pointer went up; a Press/Release pair is one tap
    Back,     ///< Escape or the system back key
    Resize,   ///< the drawable area changed size; position holds the new width and height
    Background,  ///< the app left the screen (window minimised, or the system sent it away)
    Foreground,  ///< the app is back on the screen
  };
  Kind kind = Kind::Press;
  /// Press/Move/Release: the point in drawable pixels, y down. Resize: (width, height).
  Vec2 position{0, 0};
};

/// The desktop window: SDL2, resizable, high-DPI aware, with an OpenGL ES 3.0 context
/// (desktop OpenGL 3.3 core where ES is not offered). Tap input is one pointer at a time:
/// while one is pressed, other buttons and fingers are ignored. Use from the thread that
/// created it. A Renderer made for the window must be destroyed before the window.
class Window {
 public:
  /// Default portrait size, in pixels.
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  /// Opens a window of width × height (screen units: pixels, except on a high-DPI display
  /// where the drawable area is larger; see drawableWidth). Sides are clamped to 1..16384.
  /// Returns nullptr, logged, when there is no video device or no suitable GL context.
  static std::unique_ptr<Window> Create(int width = kDefaultWidth, int height = kDefaultHeight,
                                        const char* title = "observatory");
  /// Reads a size option "540x960" ('x', 'X' or '×' between the numbers). nullopt for
  /// anything else or for sides outside 1..16384.
  static std::optional<std::pair<int, int>> ParseSize(std::string_view text);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Appends the events that arrived since the last call to `out` (without clearing it).
  /// Returns false once the user has asked to close the window (and on every later call).
  bool PollEvents(std::vector<InputEvent>& out);
  /// Shows the frame drawn since the last Swap; waits for the display when vsync is on.
  void Swap();
  /// Size of the drawable area in pixels: what the renderer fills and input refers to.
  int drawableWidth() const;
  int drawableHeight() const;
  /// Makes the window's GL context current on the calling thread.
  void MakeCurrent();
  /// Wait for the display on Swap. Default on; ignored where the driver cannot.
  void SetVsync(bool on);
  void SetTitle(const char* title);
  /// True when the context is desktop OpenGL rather than OpenGL ES.
  bool desktopGl() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
