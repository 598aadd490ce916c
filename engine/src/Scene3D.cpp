/*
 * Registers the editable fields of Camera, MeshRenderer and Light, and fills the materials a mesh
 * renderer draws with. The tables and the codec at the top let enum and Rect fields be read by
 * name or from JSON. A MeshRenderer gets its materials in one of two ways: OnCreate paints the
 * first one from its own fields, or SetMesh copies one per primitive from a model, after which
 * OnCreate leaves them alone.
 */
#include "engine/Scene3D.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Model.h"

namespace eng {

// An explicit specialisation must be declared before the first use that would instantiate it, so
// these tables stand above the StaticType functions that list fields of these types.
template <>
struct EnumNames<Camera::ClearFlags> {
  static constexpr std::pair<const char*, Camera::ClearFlags> items[] = {
      {"SolidColor", Camera::ClearFlags::SolidColor},
      {"Depth", Camera::ClearFlags::Depth},
      {"Nothing", Camera::ClearFlags::Nothing}};
};
template <>
struct EnumNames<MeshRenderer::Shape> {
  static constexpr std::pair<const char*, MeshRenderer::Shape> items[] = {
      {"Box", MeshRenderer::Shape::Box},       {"Cylinder", MeshRenderer::Shape::Cylinder},
      {"Sphere", MeshRenderer::Shape::Sphere}, {"Plane", MeshRenderer::Shape::Plane},
      {"Cone", MeshRenderer::Shape::Cone}};
};
template <>
struct EnumNames<Light::Kind> {
  static constexpr std::pair<const char*, Light::Kind> items[] = {
      {"Directional", Light::Kind::Directional}, {"Point", Light::Kind::Point}, {"Ambient", Light::Kind::Ambient}};
};
template <>
struct FieldCodec<Rect> {
  static bool Read(const nlohmann::json& v, FieldContext&, Rect& out, std::string& err) {
    // Four floats are written through a pointer to x, so Rect must keep four adjacent floats with
    // x first.
    return detail::ReadFloats<4>(v, &out.x, err);
  }
};

void Material::SetColor(std::string_view property, const Color& c) {
  if (property == "_Color") {
    color = c;
  } else if (property == "_EmissionColor") {
    emissionColor = c;
  } else {
    log::Warn("material has no colour property \"{}\"", property);
  }
}

Color Material::GetColor(std::string_view property) const {
  // Any other name yields the base colour without a warning, unlike SetColor, which warns and
  // changes nothing.
  if (property == "_EmissionColor") return emissionColor;
  return color;
}

void Material::DisableKeyword(std::string_view k) {
  if (auto it = keywords.find(k); it != keywords.end()) keywords.erase(it);
}

const TypeInfo& Camera::StaticType() {
  static const TypeInfo t = MakeType<Camera>(
      "Camera", {},
      {ENG_FIELD(Camera, m_FieldOfView), ENG_FIELD(Camera, m_NearClip), ENG_FIELD(Camera, m_FarClip),
       ENG_FIELD(Camera, m_Viewport), ENG_FIELD(Camera, m_BackgroundColor), ENG_FIELD(Camera, m_ClearFlags),
       ENG_FIELD(Camera, m_Depth), ENG_FIELD(Camera, m_CullingMask), ENG_FIELD(Camera, m_Enabled)});
  return t;
}

void Camera::FitAspect(int screenW, int screenH) {
  const float w = m_Viewport.w * static_cast<float>(screenW);
  const float h = m_Viewport.h * static_cast<float>(screenH);
  // A zero or negative area keeps the previous aspect and avoids dividing by zero. Half the width
  // of a 1280x720 screen at full height gives 640 / 720, about 0.89.
  if (w > 0 && h > 0) aspect = w / h;
}

const TypeInfo& MeshRenderer::StaticType() {
  static const TypeInfo t = MakeType<MeshRenderer>(
      "MeshRenderer", {},
      {ENG_FIELD(MeshRenderer, m_Shape), ENG_FIELD(MeshRenderer, m_Size), ENG_FIELD(MeshRenderer, m_Color),
       ENG_FIELD(MeshRenderer, m_EmissionColor), ENG_FIELD(MeshRenderer, m_Emission),
       ENG_FIELD(MeshRenderer, m_Enabled)});
  return t;
}

void MeshRenderer::OnCreate() {
  if (mesh_) return;  // a model piece keeps the model's surfaces
  // front() needs a non-empty list; SetMesh keeps at least one entry even for a null mesh.
  Material& m = materials_.front();
  m.color = m_Color;
  m.emissionColor = m_EmissionColor;
  if (m_Emission) m.EnableKeyword("_EMISSION");
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh, const Model& model) {
  mesh_ = std::move(mesh);
  // Material i belongs to primitive i. Three primitives give three fresh materials; a null or
  // empty mesh gives one.
  materials_.assign(std::max<std::size_t>(1, mesh_ ? mesh_->primitives.size() : 0), Material{});
  if (!mesh_) return;
  for (std::size_t i = 0; i < mesh_->primitives.size(); ++i) {
    const int index = mesh_->primitives[i].material;
    // A primitive with no valid material index keeps the default Material.
    if (index < 0 || static_cast<std::size_t>(index) >= model.materials.size()) continue;
    const ModelMaterial& src = model.materials[static_cast<std::size_t>(index)];
    Material& m = materials_[i];
    m.color = src.baseColor;
    m.emissionColor = src.emissionColor;
    m.baseTexture = src.baseTexture;
    m.emissionTexture = src.emissionTexture;
    // The cast relies on both alpha enums giving their modes the same numbers.
    m.alpha = static_cast<Material::Alpha>(src.alpha);
    m.alphaCutoff = src.alphaCutoff;
    m.roughness = src.roughness;
    // A surface that glows in the model glows in the game until a Part switches it off.
    if (src.emissionColor.r > 0 || src.emissionColor.g > 0 || src.emissionColor.b > 0 || src.emissionTexture)
      m.EnableKeyword("_EMISSION");
  }
}

const TypeInfo& Light::StaticType() {
  static const TypeInfo t =
      MakeType<Light>("Light", {},
                      {ENG_FIELD(Light, m_Type), ENG_FIELD(Light, m_Color), ENG_FIELD(Light, m_Intensity),
                       ENG_FIELD(Light, m_Range), ENG_FIELD(Light, m_Enabled)});
  return t;
}

}  // namespace eng
