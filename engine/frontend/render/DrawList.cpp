#include "render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Model.h"
#include "engine/Particles.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "engine/frontend/TextRenderer.h"

namespace eng {

namespace {

Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Vec3 ToVec3(const Color& c) { return {c.r, c.g, c.b}; }


void Viewport(const Rect& v, int fw, int fh, CameraDraw& out) {
  auto px = [](float f, int size) {
    return std::clamp(static_cast<int>(std::lround(f * static_cast<float>(size))), 0, size);
  };
  const int x0 = px(v.x, fw), y0 = px(v.y, fh);
  const int x1 = px(v.x + v.w, fw), y1 = px(v.y + v.h, fh);
  out.x = x0;
  out.y = y0;
  out.w = std::max(0, x1 - x0);
  out.h = std::max(0, y1 - y0);
}

TextStyle::Align HAlign(Text::Align a) {
  switch (a) {
    // Start rather than Left, so that right-to-left paragraphs begin at the right edge.
    case Text::Align::Left:
      return TextStyle::Align::Start;
    case Text::Align::Center:
      return TextStyle::Align::Center;
    case Text::Align::Right:
      return TextStyle::Align::Right;
  }
  return TextStyle::Align::Start;
}

TextStyle::VAlign VAlign(Text::VAlign a) {
  switch (a) {
    case Text::VAlign::Top:
      return TextStyle::VAlign::Top;
    case Text::VAlign::Middle:
      return TextStyle::VAlign::Middle;
    case Text::VAlign::Bottom:
      return TextStyle::VAlign::Bottom;
  }
  return TextStyle::VAlign::Top;
}

// Scale an interface object inherits from its own and its parents' local scales below the
// canvas, as ScreenRect applies it to the rectangle; letters follow it too.
bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Appends the system's drawable particles as one batch; none, no batch.
void AddParticles(const ParticleSystem& ps, std::vector<ParticleVertex>& out, std::vector<ParticleBatch>& batches) {
  ParticleBatch batch;
  batch.first = static_cast<std::uint32_t>(out.size());
  Vec3 sum{0};
  for (const ParticleSystem::Particle& p : ps.particles()) {
    const Color c = ps.ColorOf(p);
    const float size = ps.SizeOf(p);
    // Invisible ones cost a quad each for nothing; a non-finite one would smear the sums.
    if (!(size > 0) || !(c.a > 0) || !std::isfinite(size) || !Finite(p.position)) continue;
    out.push_back({p.position, size, ToVec4(c)});
    sum += p.position;
  }
  batch.count = static_cast<std::uint32_t>(out.size()) - batch.first;
  if (batch.count == 0) return;
  batch.centre = sum / static_cast<float>(batch.count);
  batches.push_back(batch);
}


}  // namespace

void FrameDrawList::Build(World& world, const std::function<TextRenderer*()>& textEngine, int fw, int fh) {
  width = fw;
  height = fh;
  pieces.clear();
  particles.clear();
  particleBatches.clear();
  // Camera entries go back to the spares with their lists emptied, capacity kept: a
  // steady frame allocates nothing.
  for (CameraDraw& c : cameras) {
    c.opaque.clear();
    c.transparent.clear();
    spareCameras_.push_back(std::move(c));
  }
  cameras.clear();
  ui.clear();
  lights = LightSet{};
  textCount = 0;

  // --- the room: one walk, world matrices composed on the way down -------------------
  std::vector<CameraItem>& cams = cams_;
  cams.clear();
  int directionalSeen = 0;
  points_.clear();
  std::vector<std::pair<const Object*, Mat4>>& stack = stack_;
  stack.clear();
  for (std::size_t i = world.rootCount(); i-- > 0;) stack.emplace_back(world.root(i), Mat4(1));
  while (!stack.empty()) {
    auto [obj, parentMatrix] = stack.back();
    stack.pop_back();
    if (!obj->activeSelf() || obj->destroyed()) continue;
    const Mat4 m = parentMatrix * obj->localMatrix();
    for (std::size_t i = obj->childCount(); i-- > 0;) stack.emplace_back(obj->child(i), m);
    if (obj->hasRect()) continue;  // interface objects draw in the overlay pass

    if (const auto* cam = obj->GetComponent<Camera>(); cam && cam->m_Enabled) cams.push_back({cam, m, cams.size()});
    if (const auto* mr = obj->GetComponent<MeshRenderer>(); mr && mr->m_Enabled) {
      PieceDraw p;
      const Mesh* mesh = mr->mesh().get();
      p.model = mesh ? m : glm::scale(m, mr->m_Size);
      const float det = glm::determinant(glm::mat3(p.model));
      // A piece squashed to nothing in any direction has no normal matrix worth using.
      if (std::abs(det) > 1e-12f) {
        p.normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.model)));
        p.centre = Vec3(m[3]);
        p.shape = mr->m_Shape;
        p.mirrored = det < 0;
        p.mesh = mesh;
        const std::size_t parts = mesh ? std::min(mesh->primitives.size(), mr->materials().size()) : 1;
        for (std::size_t k = 0; k < parts; ++k) {
          const Material& mat = mr->materials()[k];
          p.primitive = static_cast<std::uint32_t>(k);
          p.material = &mat;
          p.color = ToVec4(mat.color);
          p.emission = mat.IsKeywordEnabled("_EMISSION") ? ToVec3(mat.emissionColor) : Vec3(0);
          p.transparent = mat.transparent();
          pieces.push_back(p);
        }
      }
    }
    // An object may carry several systems (a flash and its sparks); each is its own batch.
    for (std::size_t c = 0; c < obj->componentCount(); ++c) {
      const Component* comp = obj->component(c);
      if (comp->isEnabled() && comp->type().IsA(ParticleSystem::StaticType()))
        AddParticles(static_cast<const ParticleSystem&>(*comp), particles, particleBatches);
    }
    if (const auto* light = obj->GetComponent<Light>(); light && light->m_Enabled) {
      lights.unlit = false;
      const Vec3 c = ToVec3(light->m_Color) * light->m_Intensity;
      switch (light->m_Type) {
        case Light::Kind::Ambient:
          lights.ambient += c;
          break;
        case Light::Kind::Directional:
          ++directionalSeen;
          if (lights.directionalCount < LightSet::kMaxDirectional) {
            const Vec3 forward = glm::normalize(Vec3(m * Vec4(0, 0, 1, 0)));
            lights.directionalTo[static_cast<std::size_t>(lights.directionalCount)] = -forward;
            lights.directionalColor[static_cast<std::size_t>(lights.directionalCount)] = c;
            ++lights.directionalCount;
          }
          break;
        case Light::Kind::Point:
          if (light->m_Range > 0) points_.push_back({Vec3(m[3]), c, light->m_Range});
          break;
      }
    }
  }
  if (!warnedLights_ && directionalSeen > LightSet::kMaxDirectional) {
    warnedLights_ = true;
    log::Warn("renderer: {} directional lights; only the first {} light the room", directionalSeen,
              LightSet::kMaxDirectional);
  }

  // --- cameras, in ascending depth (ties keep hierarchy order) -------------------------
  // std::sort with the walk's order as the tie-break: as stable as stable_sort, without
  // the temporary buffer it allocates every frame.
  std::sort(cams.begin(), cams.end(), [](const CameraItem& a, const CameraItem& b) {
    return a.camera->m_Depth != b.camera->m_Depth ? a.camera->m_Depth < b.camera->m_Depth : a.seen < b.seen;
  });
  // Where the last camera that draws pieces stands, for ordering particles inside batches.
  std::optional<std::pair<Vec3, Vec3>> particleEye;
  for (const CameraItem& item : cams) {
    const Camera& cam = *item.camera;
    CameraDraw cd;  // fresh, but with the lists (and their capacity) of a spare
    if (!spareCameras_.empty()) {
      cd.opaque = std::move(spareCameras_.back().opaque);
      cd.transparent = std::move(spareCameras_.back().transparent);
      spareCameras_.pop_back();
    }
    Viewport(cam.m_Viewport, fw, fh, cd);
    if (cd.w <= 0 || cd.h <= 0) {
      spareCameras_.push_back(std::move(cd));
      continue;
    }
    cd.clear = cam.m_ClearFlags;
    cd.background = cam.m_BackgroundColor;
    if (cam.m_CullingMask != 0) {
      // Pose without scale: position and rotation of the camera's object.
      const Vec3 pos = Vec3(item.world[3]);
      const Vec3 forward = glm::normalize(Vec3(item.world * Vec4(0, 0, 1, 0)));
      const Vec3 up = glm::normalize(Vec3(item.world * Vec4(0, 1, 0, 0)));
      const Mat4 view = glm::lookAtLH(pos, pos + forward, up);
      // The same axes as the view matrix, so billboards lie in the screen plane.
      cd.right = glm::normalize(glm::cross(up, forward));
      cd.up = glm::cross(forward, cd.right);
      const float aspect = static_cast<float>(cd.w) / static_cast<float>(cd.h);
      const float fov = glm::radians(std::clamp(cam.m_FieldOfView, 1.f, 179.f));
      const float nearClip = std::max(cam.m_NearClip, 1e-4f);
      const float farClip = std::max(cam.m_FarClip, nearClip * 1.001f);
      cd.viewProjection = glm::perspectiveLH_NO(fov, aspect, nearClip, farClip) * view;
      cd.eye = pos;
      std::vector<std::pair<float, TransparentDraw>>& far = far_;
      far.clear();
      for (std::uint32_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].transparent)
          far.emplace_back(glm::dot(pieces[i].centre - pos, forward), TransparentDraw{TransparentDraw::Kind::Piece, i});
        else
          cd.opaque.push_back(i);
      }
      for (std::uint32_t i = 0; i < particleBatches.size(); ++i)
        far.emplace_back(glm::dot(particleBatches[i].centre - pos, forward),
                         TransparentDraw{TransparentDraw::Kind::Particles, i});
      // Ties keep the order they were added in (pieces, then batches, each by index).
      std::sort(far.begin(), far.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        if (a.second.kind != b.second.kind) return a.second.kind < b.second.kind;
        return a.second.index < b.second.index;
      });
      // Opaque pieces near to far, so that the depth test spares the shading of what is hidden.
      // Ties keep the order of the pieces (the list is by index): a stable sort would take a
      // buffer from the heap every frame.
      std::sort(cd.opaque.begin(), cd.opaque.end(), [&](std::uint32_t a, std::uint32_t b) {
        const float da = glm::dot(pieces[a].centre - pos, forward), db = glm::dot(pieces[b].centre - pos, forward);
        return da != db ? da < db : a < b;
      });
      for (auto& [d, t] : far) cd.transparent.push_back(t);
      particleEye = std::pair{pos, forward};
    }
    cameras.push_back(std::move(cd));
  }
  // A building has more lamps than the shader takes: the ones that reach nearest to where
  // the room camera stands light the frame (the other floors' lamps are out of sight).
  {
    const Vec3 eye = particleEye ? particleEye->first : Vec3(0);
    auto reach = [eye](const PointLight& l) { return glm::length(l.position - eye) - l.range; };
    if (points_.size() > static_cast<std::size_t>(LightSet::kMaxPoint))
      std::stable_sort(points_.begin(), points_.end(),
                       [&](const PointLight& a, const PointLight& b) { return reach(a) < reach(b); });
    for (const PointLight& l : points_) {
      if (lights.pointCount >= LightSet::kMaxPoint) break;
      const auto k = static_cast<std::size_t>(lights.pointCount++);
      lights.pointPosition[k] = l.position;
      lights.pointColor[k] = l.color;
      lights.pointRange[k] = l.range;
    }
  }
  // One shared buffer serves every camera, so particles can be in one order only; the
  // last camera that draws pieces is the room's in the usual set-up.
  if (particleEye) {
    // Plain copies: clang 14 cannot capture structured bindings.
    const Vec3 eye = particleEye->first;
    const Vec3 forward = particleEye->second;
    for (const ParticleBatch& b : particleBatches) {
      const auto begin = particles.begin() + static_cast<std::ptrdiff_t>(b.first);
      // Equal depths are told apart by position, so the order never depends on the sort.
      std::sort(begin, begin + static_cast<std::ptrdiff_t>(b.count),
                [eye, forward](const ParticleVertex& a, const ParticleVertex& c) {
                  const float da = glm::dot(a.position - eye, forward), dc = glm::dot(c.position - eye, forward);
                  if (da != dc) return da > dc;
                  if (a.position.x != c.position.x) return a.position.x < c.position.x;
                  if (a.position.y != c.position.y) return a.position.y < c.position.y;
                  return a.position.z < c.position.z;
                });
    }
  }

  // --- the interface --------------------------------------------------------------------
  TextRenderer* text = nullptr;
  bool askedText = false;
  ui::Layout(world, fw, fh, uiNodes_);
  for (const ui::UiNode& node : uiNodes_) {
    Object* obj = node.object;
    const auto* image = obj->GetComponent<Image>();
    const auto* raw = obj->GetComponent<RawImage>();
    const auto* label = obj->GetComponent<Text>();
    const bool drawImage = image && image->m_Enabled && image->m_Color.a > 0;
    const bool drawRaw = raw && raw->m_Enabled && raw->m_Color.a > 0;
    const bool drawText = label && label->m_Enabled && !label->m_Text.empty() && label->m_Color.a > 0;
    if (!drawImage && !drawRaw && !drawText) continue;
    const Rect* rect = &node.rect;
    if (!node.canvas || rect->w <= 0 || rect->h <= 0) continue;
    if (drawImage) {
      UiDraw d;
      d.rect = *rect;
      d.color = image->m_Color;
      d.preserveAspect = image->m_PreserveAspect;
      if (!image->m_Sprite.empty()) {
        d.source = UiDraw::Source::Sprite;
        d.sprite = &image->m_Sprite.path;
      }
      ui.push_back(std::move(d));
    }
    if (drawRaw) {
      UiDraw d;
      d.rect = *rect;
      d.color = raw->m_Color;
      d.preserveAspect = raw->m_PreserveAspect;
      if (raw->texture && !raw->texture->empty()) {
        d.source = UiDraw::Source::Picture;
        d.picture = raw->texture;
      }
      ui.push_back(std::move(d));
    }
    if (drawText) {
      if (!askedText) {
        askedText = true;
        text = textEngine ? textEngine() : nullptr;
      }
      if (!text) continue;
      const float k = node.canvasScale;
      // Quarter-pixel steps keep an animated scale from filling the text cache.
      const float sizePx = std::round(label->m_FontSize * k * node.scale.y * 4.f) / 4.f;
      if (!(sizePx >= 1.f)) continue;
      TextStyle style;
      style.sizePx = std::min(sizePx, 512.f);
      style.color = Color{1, 1, 1, 1};  // tinted when drawn, so a colour change reuses the bitmap
      style.hAlign = HAlign(label->m_Alignment);
      style.vAlign = VAlign(label->m_VerticalAlignment);
      style.wrap = label->m_Wrap;
      style.maxWidthPx = std::max(1, static_cast<int>(std::lround(rect->w)));
      style.boxHeightPx = std::max(1, static_cast<int>(std::lround(rect->h)));
      auto bitmap = text->Render(label->m_Text, style);
      if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || bitmap->rgba.empty()) continue;
      UiDraw d;
      d.source = UiDraw::Source::Text;
      // Whole pixels, so that each bitmap pixel lands on one screen pixel.
      const float left = std::round(rect->x) - static_cast<float>(bitmap->padPx);
      const float top = std::round(rect->y + rect->h) + static_cast<float>(bitmap->padPx);
      d.rect = Rect{left, top - static_cast<float>(bitmap->height), static_cast<float>(bitmap->width),
                    static_cast<float>(bitmap->height)};
      d.color = label->m_Color;
      d.text = std::move(bitmap);
      ui.push_back(std::move(d));
      ++textCount;
    }
  }
}

}  // namespace eng
