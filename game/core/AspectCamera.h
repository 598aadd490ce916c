#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace eng {
class Camera;
}

namespace game {

/// Fits the camera on its object to the target ratio of the screen's aspect class,
/// leaving bars (drawn by one shared background camera) where the screen is wider
/// or taller than the picture. Needs an eng::Camera on the same object.
class AspectCamera : public eng::Component {
  ENG_COMPONENT(AspectCamera, eng::Component)
 public:
  /// Target width and height of the picture; 9 by 16 until creation replaces it with
  /// the target of the screen's class (3:4, 1:2, 9:19.5, 41:59 or 9:16).
  eng::Vec2 aspect{9, 16};
  /// Colour of the bars outside the picture. Default opaque black.
  eng::Color backgroundColor{0, 0, 0, 1};
  /// aspect.x / aspect.y, set at creation.
  float aspectRate = 9.f / 16.f;

  /// The camera's viewport (fractions, lower-left origin) that shows a picture of
  /// `targetW` by `targetH` on a `screenW` by `screenH` screen without distortion.
  /// A screen with a side below 1 pixel gets the full viewport.
  static eng::Rect ViewportFor(float targetW, float targetH, int screenW, int screenH);

  /// The bar camera all instances share (null until the first instance is created
  /// or after it was destroyed with its scene).
  static eng::Camera* backgroundCamera();
  /// Forgets the shared bar camera (process restart).
  static void ResetShared();

  void OnCreate() override;
  void Update(float dt) override;

 private:
  void SetViewport();

  // On the same object, so it lives exactly as long as this component.
  eng::Camera* _camera = nullptr;
  // Process-wide, like the camera it stands for: made by the first instance.
  static inline eng::ObjectRef _backgroundCamera;
};

}  // namespace game
