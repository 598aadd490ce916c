#include "game/core/AspectCamera.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene3D.h"
#include "engine/World.h"
#include "game/core/GetAspect.h"

namespace game {

const eng::TypeInfo& AspectCamera::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<AspectCamera>(
      "AspectCamera", {}, {ENG_FIELD(AspectCamera, aspect), ENG_FIELD(AspectCamera, backgroundColor)});
  return t;
}

eng::Rect AspectCamera::ViewportFor(float targetW, float targetH, int screenW, int screenH) {
  if (screenW < 1 || screenH < 1 || targetW <= 0 || targetH <= 0) return {0, 0, 1, 1};
  const float t = targetH / targetW;
  const float a = static_cast<float>(screenH) / static_cast<float>(screenW);
  if (t > a) {
    // The screen is wider than the picture: bars left and right.
    const float w = a / t;
    return {(1 - w) / 2, 0, w, 1};
  }
  const float h = t / a;
  return {0, (1 - h) / 2, 1, h};
}

eng::Camera* AspectCamera::backgroundCamera() {
  eng::Object* o = _backgroundCamera.get();
  return o ? o->GetComponent<eng::Camera>() : nullptr;
}

void AspectCamera::ResetShared() { _backgroundCamera.reset(); }

void AspectCamera::OnCreate() {
  const GetAspect ga(world().platform);
  if (ga.CheckAspect34()) {
    aspect = {3, 4};
  } else if (ga.CheckAspect12()) {
    aspect = {1, 2};
  } else if (ga.CheckAspect919()) {
    aspect = {9, 19.5f};
  } else if (ga.CheckAspect4159()) {
    aspect = {41, 59};
  } else {
    aspect = {9, 16};
  }
  aspectRate = aspect.x / aspect.y;

  if (!_backgroundCamera) {
    eng::Object* bg = world().CreateObject("Background Color Camera");
    auto* cam = bg->AddComponent<eng::Camera>();
    // A camera that only clears: it sits below every other camera and draws no
    // pieces, so what it leaves visible is the bars. (Vertex-lit rendering,
    // occlusion culling and editor flags have no counterpart in this engine.)
    cam->m_Depth = -99;
    cam->m_FieldOfView = 1;
    cam->m_NearClip = 1;
    cam->m_FarClip = 1.1f;
    cam->m_CullingMask = 0;
    cam->m_ClearFlags = eng::Camera::ClearFlags::SolidColor;
    cam->m_BackgroundColor = backgroundColor;
    _backgroundCamera = bg->ref();
  }

  _camera = object().GetComponent<eng::Camera>();
  if (!_camera) {
    eng::log::Error("AspectCamera on {} has no Camera to fit", object().Path());
    return;
  }
  SetViewport();
  SetTicking(true);
}

void AspectCamera::SetViewport() {
  const eng::Platform* p = world().platform;
  const int w = p ? p->screenWidth() : 0;
  const int h = p ? p->screenHeight() : 0;
  _camera->m_Viewport = ViewportFor(aspect.x, aspect.y, w, h);
  _camera->FitAspect(w, h);
}

void AspectCamera::Update(float /*dt*/) {
  if (!_camera) return;
  // The camera's aspect on the screen as it is now: a resized window changes it.
  const eng::Platform* p = world().platform;
  const int w = p ? p->screenWidth() : 0;
  const int h = p ? p->screenHeight() : 0;
  _camera->FitAspect(w, h);
  if (_camera->aspect != aspectRate) SetViewport();
}

}  // namespace game
