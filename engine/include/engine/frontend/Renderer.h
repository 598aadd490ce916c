#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Picture.h"

namespace eng {

class World;
class Resources;
class Window;
class TextRenderer;

/// What the last frame drew; for benchmarks and logs.
struct RenderStats {
  int cameras = 0;
  /// Room pieces drawn, summed over the cameras that draw pieces.
  int pieces = 0;
  int particles = 0;  ///< Live particles drawn, summed over the cameras that draw pieces.
  /// Interface rectangles drawn (images, raw images and texts).
  int uiElements = 0;
  int texts = 0;
  int drawCalls = 0;
  /// Interface textures held once the frame is done (sprites, pictures, texts).
  int textures = 0;
  /// Model meshes sent to the GPU during the frame (each mesh once, however many pieces).
  int meshUploads = 0;
};

/// Draws a World with OpenGL ES 3.0: every enabled camera in ascending m_Depth (each
/// clears its viewport as its clear flags say, then draws the room pieces unless its
/// culling mask is 0; opaque first, then transparent back to front), then every
/// canvas over the whole screen in ui::DrawOrder.
///
/// Conventions: cameras look along their object's +Z with +Y up and +X to the right
/// (content is authored that way); directional lights shine along their object's +Z.
/// Shading is lambert from directional and point lights plus the sum of ambient lights,
/// and the emission colour when the material's "_EMISSION" keyword is on. A world with
/// no enabled light at all is drawn at full colour rather than black. Colours are used
/// as they are (no sRGB conversion); interface pictures blend with their alpha.
/// Plane pieces are visible from both sides. The projection takes the shape of the
/// camera's viewport in pixels (Camera::aspect is not read). An Image whose sprite is
/// missing or unreadable draws its plain colour (warned once); a RawImage without a
/// picture draws its colour, one whose picture is inconsistent draws nothing.
///
/// Use from the thread that created it; GL state is its own between Render calls.
class Renderer {
 public:
  /// A renderer with its own headless GL context (EGL, surfaceless where Mesa offers it,
  /// so no display server is needed) drawing into a width × height pixel framebuffer.
  /// Returns nullptr, logged, when no context can be had or the size is outside 1..8192.
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
  /// A renderer drawing into the window's back buffer at its drawable size (followed each
  /// frame). The window must outlive the renderer. nullptr, logged, on failure.
  static std::unique_ptr<Renderer> CreateForWindow(Window& window);

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Size of the frame in pixels (the screen the world's interface is laid out on).
  int width() const;
  int height() const;
  /// Changes an offscreen frame's size (1..8192 a side); the picture is lost. A window
  /// renderer ignores it and follows the window.
  void Resize(int width, int height);

  /// The text engine for eng::Text components (not owned; must outlive its use here),
  /// normally the app's, so that its language applies. Without one the renderer makes
  /// its own with the system fonts on the first Text it meets; if that fails texts are
  /// not drawn (warned once).
  void SetTextRenderer(TextRenderer* text);

  /// Draws one frame of the world. Picture resources (eng::Image sprites) are read through
  /// `resources`; null draws sprites as their plain colour. Does not swap a window.
  void Render(World& world, Resources* resources);
  /// The two halves of Render, for benchmarks: reading the world into draw lists (CPU:
  /// traversal, matrices, sorting, text rasterising), then issuing the GL calls.
  void BuildDrawLists(World& world, Resources* resources);
  void Submit();
  /// Waits until the GL has finished the frame (glFinish).
  void Finish();

  /// The whole frame as RGB, 8 bits per channel, rows top to bottom.
  Picture ReadPixels() const;
  /// A rectangle of the frame in whole pixels, lower-left origin; it must lie inside the
  /// frame (see eng::capture::Region for a forgiving version). Same format as above.
  Picture ReadPixels(int x, int y, int w, int h) const;

  const RenderStats& stats() const;
  /// Forgets every cached texture (sprites are read from files again when next drawn).
  void ReleaseTextures();

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
