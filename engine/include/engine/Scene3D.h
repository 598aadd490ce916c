#pragma once

#include <set>
#include <string>
#include <string_view>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Picture.h"

namespace eng {

struct Mesh;
struct Model;

/// Colours and keywords of one renderer, changed at run time by name:
/// "_Color", "_EmissionColor" and the keyword "_EMISSION". A model's pictures multiply
/// the colours ("_Color" tints the base picture, "_EmissionColor" the glow picture).
struct Material {
  enum class Alpha { Opaque, Mask, Blend };
  Color color{1, 1, 1, 1};
  Color emissionColor{0, 0, 0, 1};
  std::set<std::string, std::less<>> keywords;
  /// Pictures of a model surface; null draws plain colour.
  PicturePtr baseTexture;
  PicturePtr emissionTexture;
  Alpha alpha = Alpha::Opaque;
  /// Mask only: texels whose alpha is below it are not drawn.
  float alphaCutoff = 0.5f;
  /// 0 (polished) to 1 (matt); sets the size and strength of highlights.
  float roughness = 1;
  /// Sets "_Color" or "_EmissionColor"; other names are logged and ignored.
  void SetColor(std::string_view property, const Color& c);
  Color GetColor(std::string_view property) const;
  void EnableKeyword(std::string_view k) { keywords.emplace(k); }
  void DisableKeyword(std::string_view k);
  bool IsKeywordEnabled(std::string_view k) const { return keywords.find(k) != keywords.end(); }
  /// Drawn after opaque pieces when it blends, is masked or its alpha is below 1.
  bool transparent() const { return alpha != Alpha::Opaque || color.a < 0.999f; }
};

/// A camera; the one tagged "MainCamera" is the game's view.
class Camera : public Component {
  ENG_COMPONENT(Camera, Component)
 public:
  enum class ClearFlags { SolidColor, Depth, Nothing };
  /// Vertical field of view in degrees.
  float m_FieldOfView = 60;
  float m_NearClip = 0.3f;
  float m_FarClip = 1000;
  /// Viewport as fractions of the screen, lower-left origin.
  Rect m_Viewport{0, 0, 1, 1};
  Color m_BackgroundColor{0, 0, 0, 1};
  ClearFlags m_ClearFlags = ClearFlags::SolidColor;
  /// Cameras draw in ascending depth.
  float m_Depth = 0;
  /// 0 draws no pieces (a camera that only clears), -1 every piece.
  int m_CullingMask = -1;
  bool m_Enabled = true;
  /// Width over height of the pixels this camera draws into; follows the viewport.
  float aspect = 9.f / 16.f;
  /// Updates `aspect` from the viewport on a screen of that size.
  void FitAspect(int screenW, int screenH);
};

/// A room piece drawn as a primitive shape, or as a model's mesh, with its own materials.
class MeshRenderer : public Component {
  ENG_COMPONENT(MeshRenderer, Component)
 public:
  enum class Shape { Box, Cylinder, Sphere, Plane, Cone };
  Shape m_Shape = Shape::Box;
  /// Size of the shape before the object's scale: box edges; cylinder/cone
  /// diameter (x, z) and height (y); sphere diameters; plane x by z.
  Vec3 m_Size{1, 1, 1};
  Color m_Color{1, 1, 1, 1};
  Color m_EmissionColor{0, 0, 0, 1};
  bool m_Emission = false;
  bool m_Enabled = true;
  /// The first (for a shape, the only) surface; what colour changes by name act on.
  Material& material() { return materials_.front(); }
  const Material& material() const { return materials_.front(); }
  /// One per primitive of the mesh, in its order; at least one.
  std::vector<Material>& materials() { return materials_; }
  const std::vector<Material>& materials() const { return materials_; }
  /// The model mesh drawn instead of m_Shape (null: the shape). Shared with every
  /// other piece of the same mesh and uploaded once; m_Size does not apply to it.
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  /// Makes this renderer draw `mesh` with the model's materials (m_Color and the other
  /// colour settings are then not used).
  void SetMesh(std::shared_ptr<const Mesh> mesh, const Model& model);
  void OnCreate() override;

 private:
  std::vector<Material> materials_{1};
  std::shared_ptr<const Mesh> mesh_;
};

/// A light placed in the room.
class Light : public Component {
  ENG_COMPONENT(Light, Component)
 public:
  enum class Kind { Directional, Point, Ambient };
  Kind m_Type = Kind::Directional;
  Color m_Color{1, 1, 1, 1};
  float m_Intensity = 1;
  /// Reach of a point light, in scene units.
  float m_Range = 10;
  bool m_Enabled = true;
};

}  // namespace eng
