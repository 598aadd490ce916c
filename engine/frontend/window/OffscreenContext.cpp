/*
 * Creates OpenGL contexts that draw without a window or surface, for use with framebuffer objects.
 * Create takes the process-wide EGL display, tries OpenGL ES and desktop GL in turn, and returns
 * an object whose context is already current on the calling thread. The display is opened at most
 * once under a mutex and shared by all contexts, so the destructor ends its own context but leaves
 * the display running.
 */
#include "window/OffscreenContext.h"

#include <epoxy/egl.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include "engine/Log.h"

namespace eng {

namespace {

// EGL displays are process-wide and eglTerminate ends every context on them. It also
// unloads the Mesa driver, whose global allocations would then show up as leaks, so the
// display is set up once and kept until the process exits.
std::mutex gDisplayMutex;
EGLDisplay gDisplay = EGL_NO_DISPLAY;
bool gDisplayTried = false;

// Matches whole words in the space-separated list, so a name that is only the beginning of a
// longer extension name does not count. A null list, which EGL returns when the query fails, has
// no extensions.
bool HasExtension(const char* list, std::string_view name) {
  if (!list) return false;
  std::string_view all(list);
  std::size_t pos = 0;
  while ((pos = all.find(name, pos)) != std::string_view::npos) {
    const bool startOk = pos == 0 || all[pos - 1] == ' ';
    const std::size_t end = pos + name.size();
    if (startOk && (end == all.size() || all[end] == ' ')) return true;
    pos = end;
  }
  return false;
}

// Prefers the surfaceless platform, which needs no window system, and falls back to the default
// display if that is not offered or does not start.
EGLDisplay OpenDisplay() {
  EGLDisplay display = EGL_NO_DISPLAY;
  const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (HasExtension(clientExt, "EGL_MESA_platform_surfaceless"))
    display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display != EGL_NO_DISPLAY && !eglInitialize(display, &major, &minor)) {
    log::Warn("EGL surfaceless display failed to start (0x{:x}); trying the default display", eglGetError());
    display = EGL_NO_DISPLAY;
  }
  if (display == EGL_NO_DISPLAY) {
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      log::Error("offscreen GL: no EGL display (0x{:x})", eglGetError());
      return EGL_NO_DISPLAY;
    }
  }
  return display;
}

EGLDisplay AcquireDisplay() {
  std::lock_guard lock(gDisplayMutex);
  if (!gDisplayTried) {
    // Set before the attempt and never reset, so a failure is final: later calls get
    // EGL_NO_DISPLAY without trying again.
    gDisplayTried = true;
    gDisplay = OpenDisplay();
  }
  return gDisplay;
}

EGLContext TryContext(EGLDisplay display, EGLenum api, const EGLint* contextAttribs, EGLint renderableBit) {
  // eglCreateContext builds a context for the API bound on this thread, so the binding has to come
  // first.
  if (!eglBindAPI(api)) return EGL_NO_CONTEXT;
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, renderableBit, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // A context without a config needs EGL_KHR_no_config_context; any config will do
  // otherwise, since only framebuffer objects are drawn into.
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
    if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_no_config_context")) return EGL_NO_CONTEXT;
    config = EGL_NO_CONFIG_KHR;
  }
  return eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
}

}  // namespace

// Opens the display ahead of the first Create, but only where the surfaceless platform is offered.
// The result can be ignored because AcquireDisplay remembers it.
void OffscreenContext::KeepDriverLoaded() {
  if (HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
    AcquireDisplay();
}

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
  EGLDisplay display = AcquireDisplay();
  if (display == EGL_NO_DISPLAY) return nullptr;
  // Both this function and MakeCurrent bind the context with EGL_NO_SURFACE, which depends on this
  // extension.
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    log::Error("offscreen GL: the EGL display cannot make a context current without a surface");
    return nullptr;
  }
  const EGLint esAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  const EGLint glAttribs[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  // OBS_OFFSCREEN_GL=desktop tries desktop GL first, to exercise that path on a machine
  // that offers both.
  const char* want = std::getenv("OBS_OFFSCREEN_GL");
  bool desktop = want && std::string_view(want) == "desktop";
  EGLContext context = EGL_NO_CONTEXT;
  for (int attempt = 0; attempt < 2; ++attempt, desktop = !desktop) {
    context = desktop ? TryContext(display, EGL_OPENGL_API, glAttribs, EGL_OPENGL_BIT)
                      : TryContext(display, EGL_OPENGL_ES_API, esAttribs, EGL_OPENGL_ES3_BIT);
    // Leaving here skips the loop's flip of desktop, so it still names the API that worked;
    // MakeCurrent later relies on it.
    if (context != EGL_NO_CONTEXT) break;
  }
  if (context == EGL_NO_CONTEXT) {
    log::Error("offscreen GL: no OpenGL ES 3.0 or OpenGL 3.3 context (0x{:x})", eglGetError());
    return nullptr;
  }
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    log::Error("offscreen GL: cannot make the context current (0x{:x})", eglGetError());
    // No object owns the context yet, so it must be destroyed by hand.
    eglDestroyContext(display, context);
    return nullptr;
  }
  auto out = std::unique_ptr<OffscreenContext>(new OffscreenContext());
  out->display_ = display;
  out->context_ = context;
  out->desktop_ = desktop;
  return out;
}

OffscreenContext::~OffscreenContext() {
  auto* display = static_cast<EGLDisplay>(display_);
  auto* context = static_cast<EGLContext>(context_);
  // Unbind first, since EGL puts off destroying a context while it is current. This covers the
  // calling thread only.
  if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
}

void OffscreenContext::MakeCurrent() {
  auto* context = static_cast<EGLContext>(context_);
  // Cheap to call before each use: nothing is rebound when the context is already current on this
  // thread.
  if (eglGetCurrentContext() == context) return;
  // The API binding is per thread; a desktop context needs it set before it is made current.
  eglBindAPI(desktop_ ? EGL_OPENGL_API : EGL_OPENGL_ES_API);
  if (!eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    log::Error("offscreen GL: cannot make the context current (0x{:x})", eglGetError());
}

}  // namespace eng
