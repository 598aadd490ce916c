#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/mat3x3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Scene3D.h"
#include "engine/UiInput.h"

namespace eng {

class World;
class TextRenderer;
struct TextBitmap;

/// One room piece ready to draw: matrices in world space and final colours.
struct PieceDraw {
  Mat4 model{1};
  glm::mat3 normalMatrix{1};
  Vec3 centre{0};
  MeshRenderer::Shape shape = MeshRenderer::Shape::Box;
  /// A model mesh drawn instead of the shape, and which of its primitives.
  const Mesh* mesh = nullptr;
  std::uint32_t primitive = 0;
  /// The surface's pictures and finish (valid while the world is unchanged).
  const Material* material = nullptr;
  Vec4 color{1};
  /// Zero unless the material's "_EMISSION" keyword is on.
  Vec3 emission{0};
  bool transparent = false;
  /// Negative scale on an odd number of axes: the triangles' winding is reversed.
  bool mirrored = false;
};

/// One particle as the billboard shader takes it (one instance of a quad): world-space
/// centre, diameter in scene units, straight-alpha colour. Laid out for the GL buffer.
struct ParticleVertex {
  Vec3 position{0};
  float size = 0;
  Vec4 color{1};
};
static_assert(sizeof(ParticleVertex) == 8 * sizeof(float), "ParticleVertex is uploaded as it is");

/// One particle system's live particles: a run of FrameDrawList::particles, drawn with one call.
struct ParticleBatch {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  /// Mean particle position (world space); sorts the batch among transparent pieces.
  Vec3 centre{0};
};

/// One entry of a camera's transparent pass: a room piece or a particle batch.
struct TransparentDraw {
  enum class Kind : std::uint8_t { Piece, Particles };
  Kind kind = Kind::Piece;
  /// Index into FrameDrawList::pieces or FrameDrawList::particleBatches.
  std::uint32_t index = 0;
};

/// Frame-wide light sums; the shader takes at most these many of each kind.
struct LightSet {
  static constexpr int kMaxDirectional = 4;
  static constexpr int kMaxPoint = 8;
  Vec3 ambient{0};
  int directionalCount = 0;
  /// Direction towards the light (the reverse of where it shines), world space.
  std::array<Vec3, kMaxDirectional> directionalTo{};
  std::array<Vec3, kMaxDirectional> directionalColor{};
  int pointCount = 0;
  std::array<Vec3, kMaxPoint> pointPosition{};
  std::array<Vec3, kMaxPoint> pointColor{};
  std::array<float, kMaxPoint> pointRange{};
  /// True when the world has no enabled light: pieces are then drawn unlit.
  bool unlit = true;
};

/// One camera's part of the frame.
struct CameraDraw {
  /// Viewport in whole pixels, lower-left origin, inside the frame.
  int x = 0, y = 0, w = 0, h = 0;
  Camera::ClearFlags clear = Camera::ClearFlags::SolidColor;
  Color background{0, 0, 0, 1};
  Mat4 viewProjection{1};
  /// Where the camera stands, world space (for highlights).
  Vec3 eye{0};
  /// The camera's unit axes in world space (screen right and up), for billboards.
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  /// Indices into FrameDrawList::pieces, in any order.
  std::vector<std::uint32_t> opaque;
  /// Transparent pieces and particle batches, back to front.
  std::vector<TransparentDraw> transparent;
};

/// One interface rectangle; drawn in list order over the whole frame.
struct UiDraw {
  enum class Source { Color, Sprite, Picture, Text };
  Source source = Source::Color;
  /// Pixels, lower-left origin; for text, where the bitmap goes (padding included).
  Rect rect;
  /// Tint, straight alpha.
  Color color{1, 1, 1, 1};
  bool preserveAspect = false;
  /// Sprite: resource path (points into the component; valid until the world changes).
  const std::string* sprite = nullptr;
  PicturePtr picture;
  std::shared_ptr<const TextBitmap> text;
};

/// Everything one frame draws, read from the world without touching GL.
struct FrameDrawList {
  int width = 0, height = 0;
  std::vector<PieceDraw> pieces;
  /// Live particles of every active, enabled particle system, batch after batch. Within a
  /// batch they run back to front for the last camera that draws pieces (the room camera
  /// in the usual set-up); other cameras see them in that same order.
  std::vector<ParticleVertex> particles;
  std::vector<ParticleBatch> particleBatches;
  LightSet lights;
  std::vector<CameraDraw> cameras;
  std::vector<UiDraw> ui;
  int textCount = 0;

  /// Refills the list from the world for a width × height frame. `text` is asked for the
  /// text engine when the first Text component with a string is met; when it gives null,
  /// texts are skipped. Of more than LightSet::kMaxPoint point lights, the ones whose
  /// reach comes nearest to the last camera that draws pieces are kept.
  void Build(World& world, const std::function<TextRenderer*()>& text, int frameWidth, int frameHeight);

 private:
  struct PointLight {
    Vec3 position;
    Vec3 color;
    float range;
  };
  std::vector<PointLight> points_;
  bool warnedLights_ = false;
  // Scratch kept between frames, so that a steady frame allocates nothing.
  struct CameraItem {
    const Camera* camera;
    Mat4 world;
    std::size_t seen;  // order of the walk, the tie-break between equal depths
  };
  std::vector<CameraItem> cams_;
  std::vector<std::pair<const Object*, Mat4>> stack_;
  std::vector<std::pair<float, TransparentDraw>> far_;
  std::vector<CameraDraw> spareCameras_;
  std::vector<ui::UiNode> uiNodes_;
};

}  // namespace eng
