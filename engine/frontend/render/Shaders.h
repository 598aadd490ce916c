#pragma once

// Shader bodies in GLSL ES 3.00 without their #version line: GlProgram puts the right
// one in front ("300 es" with default precisions, or "330 core" on desktop GL).

namespace eng::shaders {

inline constexpr const char* kPieceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kPieceFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uDirCount;
uniform vec3 uDirTo[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient;
  for (int i = 0; i < 4; ++i) {
    if (i >= uDirCount) break;
    light += uDirColor[i] * max(dot(n, uDirTo[i]), 0.0);
  }
  for (int i = 0; i < 8; ++i) {
    if (i >= uPointCount) break;
    vec3 toLight = uPointPos[i] - vWorldPos;
    float d = length(toLight);
    float fall = clamp(1.0 - (d * d) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
    light += uPointColor[i] * (fall * fall) * max(dot(n, toLight / max(d, 1e-5)), 0.0);
  }
  if (uUnlit != 0) light = vec3(1.0);
  fragColor = vec4(uColor.rgb * light + uEmission, uColor.a);
}
)";

inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform vec4 uUv;
out vec2 vUv;
void main() {
  vec2 p = uRect.xy + aCorner * uRect.zw;
  vUv = mix(uUv.xy, uUv.zw, aCorner);
  gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * uTint;
}
)";

// Particles: one quad per instance, spread along the camera's right and up axes so that
// it always faces the screen; unlit, its colour as the system gives it.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vOffset;
out vec4 vColor;
void main() {
  vOffset = aCorner * 2.0 - 1.0;
  vec3 world = aCentreSize.xyz + (uRight * vOffset.x + uUp * vOffset.y) * (0.5 * aCentreSize.w);
  vColor = aColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A round spot: full colour over the inner half of the radius, fading to nothing at the rim.
inline constexpr const char* kParticleFragment = R"(
in vec2 vOffset;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float a = vColor.a * (1.0 - smoothstep(0.5, 1.0, length(vOffset)));
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

}  // namespace eng::shaders
