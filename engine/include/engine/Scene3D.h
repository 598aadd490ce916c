#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

/// Colours and keywords of one renderer, changed at run time by name:
/// "_Color", "_EmissionColor" and the keyword "_EMISSION".
struct Material {
  Color color{1, 1, 1, 1};
  Color emissionColor{0, 0, 0, 1};
  std::set<std::string, std::less<>> keywords;
  /// Sets "_Color" or "_EmissionColor"; other names are logged and ignored.
  void SetColor(std::string_view property, const Color& c);
  Color GetColor(std::string_view property) const;
  void EnableKeyword(std::string_view k) { keywords.emplace(k); }
  void DisableKeyword(std::string_view k);
  bool IsKeywordEnabled(std::string_view k) const { return keywords.find(k) != keywords.end(); }
  /// Drawn after opaque pieces when its alpha is below 1.
  bool transparent() const { return color.a < 0.999f; }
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

/// A room piece drawn as a primitive shape with its own material.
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
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void OnCreate() override;

 private:
  Material material_;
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
