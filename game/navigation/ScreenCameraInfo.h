#pragma once

#include "engine/Math.h"

namespace game {

/// A camera pose of one screen: local position, Euler rotation in degrees and the
/// vertical field of view (degrees) for each aspect class.
struct ScreenCameraInfo {
  /// Origin, no rotation, field of view 90 / 99.7 / 0 (a missing table row gives this).
  ScreenCameraInfo() = default;
  /// Position, rotation and the standard view; the other two views keep their defaults.
  ScreenCameraInfo(const eng::Vec3& pos, const eng::Vec3& rotate, float fov)
      : cameraPos(pos), cameraRotate(rotate), cameraFOV(fov) {}
  /// Position, rotation, standard and 9:19.5 views; the 1:2 view keeps its default (0).
  ScreenCameraInfo(const eng::Vec3& pos, const eng::Vec3& rotate, float fov, float fov919)
      : cameraPos(pos), cameraRotate(rotate), cameraFOV(fov), camera919FOV(fov919) {}
  /// All five values.
  ScreenCameraInfo(const eng::Vec3& pos, const eng::Vec3& rotate, float fov, float fov919, float fov12)
      : cameraPos(pos), cameraRotate(rotate), cameraFOV(fov), camera919FOV(fov919), camera12FOV(fov12) {}

  /// Local position of the camera object.
  eng::Vec3 cameraPos{0, 0, 0};
  /// Local Euler angles, degrees.
  eng::Vec3 cameraRotate{0, 0, 0};
  /// Field of view on the standard, 3:4 and 41:59 classes.
  float cameraFOV = 90.f;
  /// Field of view on the 9:19.5 class.
  float camera919FOV = 99.7f;
  /// Field of view on the 1:2 class. Pitfall: 0 unless the table row sets it.
  float camera12FOV = 0.f;
};

}  // namespace game
