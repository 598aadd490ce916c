#include "engine/Math.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  // fmod of a tiny negative number can round up to exactly 360.
  if (d >= 360.f) d -= 360.f;
  return d;
}

Quat QuatFromEuler(const Vec3& deg) {
  const Vec3 r = glm::radians(deg);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  // Roll first, then pitch, then yaw.
  return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& qin) {
  const Quat q = glm::normalize(qin);
  // Inverse of Y * X * Z: read the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  if (std::abs(sx) > 0.99999f) {
    x = std::copysign(glm::half_pi<float>(), sx);
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  } else {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace eng
