#pragma once

// Shader bodies in GLSL ES 3.00 without their #version line: GlProgram puts the right
// one in front ("300 es" with default precisions, or "330 core" on desktop GL).

namespace eng::shaders {

inline constexpr const char* kPieceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Light: ambient from the sky side a little brighter than from the floor side, lambert
// diffuse and a Blinn-Phong highlight from every light, point lights fading smoothly to
// nothing at their range. The model's vertex colours are baked shade (corners, contact
// shadows) and scale the light, not the surface colour, so a recoloured piece keeps them.
inline constexpr const char* kPieceFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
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
uniform vec3 uEye;
uniform sampler2D uBaseTex;
uniform sampler2D uEmissionTex;
uniform float uAlphaCutoff;
uniform float uSpecular;
uniform float uShininess;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uBaseTex, vUv);
  // Masked surfaces go through the blended pass: below the cut-off they vanish. (No
  // discard here: it would cost every opaque fragment its early depth test.)
  if (base.a < uAlphaCutoff) base.a = 0.0;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uEye - vWorldPos);
  vec3 light = uAmbient * (1.0 + 0.25 * n.y);
  vec3 shine = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= uDirCount) break;
    float d = max(dot(n, uDirTo[i]), 0.0);
    light += uDirColor[i] * d;
    if (d > 0.0) shine += uDirColor[i] * pow(max(dot(n, normalize(uDirTo[i] + toEye)), 0.0), uShininess);
  }
  for (int i = 0; i < 8; ++i) {
    if (i >= uPointCount) break;
    vec3 toLight = uPointPos[i] - vWorldPos;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 1e-5);
    float fall = clamp(1.0 - (dist * dist) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
    fall = fall * fall / (1.0 + 0.35 * dist * dist);
    float d = max(dot(n, l), 0.0);
    light += uPointColor[i] * fall * d;
    if (d > 0.0) shine += uPointColor[i] * fall * pow(max(dot(n, normalize(l + toEye)), 0.0), uShininess);
  }
  vec3 baked = vColor.rgb;
  vec3 lit = base.rgb * light * baked + shine * uSpecular * baked;
  if (uUnlit != 0) lit = base.rgb;
  fragColor = vec4(lit + uEmission * texture(uEmissionTex, vUv).rgb, base.a);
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
