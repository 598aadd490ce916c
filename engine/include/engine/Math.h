#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear colour with channels 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

/// Colour with 8-bit channels, as content writes them.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
  /// Channels divided by 255.
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

/// Linear interpolation of every channel; t is not clamped.
Color Lerp(const Color& a, const Color& b, float t);

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (the usual
/// camera order: roll, pitch, yaw).
Quat QuatFromEuler(const Vec3& degrees);

/// Euler angles in degrees of a rotation, each brought into [0, 360).
Vec3 EulerFromQuat(const Quat& q);

/// An angle in degrees brought into [0, 360).
float WrapDegrees(float degrees);

}  // namespace eng
