/*
 * Opens one SDL window with an OpenGL context and turns SDL's event queue into the engine's input
 * events. Create brings up the video subsystem, the window and then the context, and hands all
 * three to an Impl that takes them down in reverse. PollEvents drains the queue and merges mouse
 * and touch into one tap stream of Press, Move and Release, with positions in drawable pixels. The
 * pointer state in Impl decides which device owns the current tap and lasts across polls.
 */
#include "engine/frontend/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "window/OffscreenContext.h"

namespace eng {

namespace {
// Upper bound for either side in pixels: Create clamps to it, while ParseSize rejects anything
// larger.
constexpr int kMaxSide = 16384;

// Which pointer holds the current tap: taps are one at a time.
enum class Pointer { None, Mouse, Finger };
}  // namespace

// Owns the window, the context and one reference on SDL's video subsystem. It may exist only after
// SDL_InitSubSystem has succeeded, because the destructor gives that reference back
// unconditionally.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool desktop = false;
  // Latched by a quit or close event and not cleared afterwards, so PollEvents goes on returning
  // false.
  bool closed = false;
  Pointer pointer = Pointer::None;
  // Meaningful only while pointer is Finger; it tells the finger that owns the tap from others on
  // the screen.
  SDL_FingerID finger = 0;

  // The order matters: the context goes before its window, and both before the subsystem they live
  // in. The null checks cover a Create that gave up halfway.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Vec2 DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  // Mouse positions come in window units; on a high-DPI display the drawable is larger.
  Vec2 FromWindowUnits(int x, int y) const {
    // Scales by the ratio of drawable to window size: with a window 800 units wide and a drawable
    // of 1600 pixels, x = 100 becomes 200. A zero window side falls back to a scale of 1 instead
    // of dividing by zero.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const Vec2 d = DrawableSize();
    const float sx = ww > 0 ? d.x / static_cast<float>(ww) : 1.f;
    const float sy = wh > 0 ? d.y / static_cast<float>(wh) : 1.f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
  }
  // SDL gives finger positions as fractions of the window, so 0.5 on a 1600-pixel drawable becomes
  // 800. Clamping keeps touches reported beyond the edge within the drawable.
  Vec2 FromFinger(float nx, float ny) const {
    const Vec2 d = DrawableSize();
    return {std::clamp(nx, 0.f, 1.f) * d.x, std::clamp(ny, 0.f, 1.f) * d.y};
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here, where Impl is complete, since unique_ptr must be able to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Create(int width, int height, const char* title) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  // A click must not come back as a synthetic finger too; SDL's mouse copies of real
  // touches are dropped in PollEvents, so each tap arrives once.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("window: no video device: {}", SDL_GetError());
    return nullptr;
  }
  // From here on an early return destroys impl, which undoes whatever has been set up so far.
  auto impl = std::make_unique<Impl>();
  // Attributes must be set before the window is created, as they take part in choosing its pixel
  // format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  impl->window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) {
    log::Error("window: cannot open a {}x{} window: {}", width, height, SDL_GetError());
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    // Some desktop drivers offer no ES context; the same shaders run on 3.3 core.
    log::Warn("window: no OpenGL ES 3.0 context ({}); trying desktop OpenGL 3.3", SDL_GetError());
    // Only profile and version change; the window and its buffer sizes are reused for the second
    // attempt.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    impl->context = SDL_GL_CreateContext(impl->window);
    impl->desktop = true;
  }
  if (!impl->context) {
    log::Error("window: no OpenGL context: {}", SDL_GetError());
    return nullptr;
  }
  // Asks the context that creation has just made current, so the flag reflects what the driver
  // delivered, not what was requested.
  impl->desktop = epoxy_is_desktop_gl();
  OffscreenContext::KeepDriverLoaded();
  SDL_GL_SetSwapInterval(1);
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// Splits at the first separator found, so "1280x720" gives {1280, 720}. "0x600" fails the range
// check and "1x2x3" fails because "2x3" is not entirely a number.
std::optional<std::pair<int, int>> Window::ParseSize(std::string_view text) {
  auto number = [](std::string_view s) -> std::optional<int> {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || v < 1 || v > kMaxSide) return std::nullopt;
    return v;
  };
  for (std::string_view sep : {"x", "X", "\xc3\x97"}) {
    const auto at = text.find(sep);
    if (at == std::string_view::npos) continue;
    auto w = number(text.substr(0, at));
    // Skips the separator by its length, because the last one in the list takes two bytes.
    auto h = number(text.substr(at + sep.size()));
    if (w && h) return std::pair{*w, *h};
    return std::nullopt;
  }
  return std::nullopt;
}

// Appends to out without clearing it. A close does not cut the loop short: events queued behind it
// are still delivered before false is returned.
bool Window::PollEvents(std::vector<InputEvent>& out) {
  Impl& m = *impl_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        m.closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) m.closed = true;
        // Carries the drawable size in pixels, not the window units SDL puts in the event.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.push_back({InputEvent::Kind::Resize, m.DrawableSize()});
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.push_back({InputEvent::Kind::Background, {}});
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back({InputEvent::Kind::Foreground, {}});
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        out.push_back({InputEvent::Kind::Background, {}});
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.push_back({InputEvent::Kind::Foreground, {}});
        break;
      case SDL_KEYDOWN:
        // Ignoring key repeats makes a held key count as one Back.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
          out.push_back({InputEvent::Kind::Back, {}});
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // While one pointer holds the tap, a press from the other device is dropped, and its moves
        // and release then fail the ownership checks below.
        if (m.pointer != Pointer::None) break;
        m.pointer = Pointer::Mouse;
        out.push_back({InputEvent::Kind::Press, m.FromWindowUnits(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || m.pointer != Pointer::Mouse) break;
        out.push_back({InputEvent::Kind::Move, m.FromWindowUnits(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (m.pointer != Pointer::Mouse) break;
        m.pointer = Pointer::None;
        out.push_back({InputEvent::Kind::Release, m.FromWindowUnits(e.button.x, e.button.y)});
        break;
      case SDL_FINGERDOWN:
        if (m.pointer != Pointer::None) break;
        m.pointer = Pointer::Finger;
        m.finger = e.tfinger.fingerId;
        out.push_back({InputEvent::Kind::Press, m.FromFinger(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        // A second finger neither moves nor ends the tap of the first.
        if (m.pointer != Pointer::Finger || e.tfinger.fingerId != m.finger) break;
        out.push_back({InputEvent::Kind::Move, m.FromFinger(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERUP:
        if (m.pointer != Pointer::Finger || e.tfinger.fingerId != m.finger) break;
        m.pointer = Pointer::None;
        out.push_back({InputEvent::Kind::Release, m.FromFinger(e.tfinger.x, e.tfinger.y)});
        break;
      default:
        break;
    }
  }
  return !m.closed;
}

void Window::Swap() { SDL_GL_SwapWindow(impl_->window); }

int Window::drawableWidth() const { return static_cast<int>(impl_->DrawableSize().x); }
int Window::drawableHeight() const { return static_cast<int>(impl_->DrawableSize().y); }

void Window::MakeCurrent() {
  // Comparing first avoids a needless context switch when this one is already current on the
  // calling thread.
  if (SDL_GL_GetCurrentContext() != impl_->context) SDL_GL_MakeCurrent(impl_->window, impl_->context);
}

void Window::SetVsync(bool on) {
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) log::Warn("window: cannot change vsync: {}", SDL_GetError());
}

void Window::SetTitle(const char* title) { SDL_SetWindowTitle(impl_->window, title ? title : ""); }

bool Window::desktopGl() const { return impl_->desktop; }

}  // namespace eng
