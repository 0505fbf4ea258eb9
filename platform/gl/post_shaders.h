#pragma once
// GLSL of the full-screen passes: depth of field, FXAA and a plain copy.

namespace hp::platform::shaders {

inline constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
void main() { fragColor = vec4(texture(uColor, vUv).rgb, 1.0); })";

// Blur grows with the distance from the focal plane (thin-lens circle of confusion), sampled
// on a small disc; samples nearer the focus than the centre weigh less so sharp edges do not
// bleed into a blurred background.
inline constexpr const char* kDepthOfFieldFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec2 uTexel;
uniform float uNear;
uniform float uFar;
uniform float uFocus;
uniform float uCocScale;
uniform float uMaxRadius;
float linearDepth(vec2 uv) {
  float z = texture(uDepth, uv).r * 2.0 - 1.0;
  return 2.0 * uNear * uFar / (uFar + uNear - z * (uFar - uNear));
}
float coc(float d) { return clamp(abs(d - uFocus) / max(d, 1e-3) * uCocScale, 0.0, 1.0) * uMaxRadius; }
const vec2 kDisc[12] = vec2[](vec2(1.0, 0.0), vec2(0.5, 0.866), vec2(-0.5, 0.866), vec2(-1.0, 0.0),
                              vec2(-0.5, -0.866), vec2(0.5, -0.866), vec2(0.5, 0.0), vec2(0.25, 0.433),
                              vec2(-0.25, 0.433), vec2(-0.5, 0.0), vec2(-0.25, -0.433), vec2(0.25, -0.433));
void main() {
  float radius = coc(linearDepth(vUv));
  vec3 sum = texture(uColor, vUv).rgb;
  float weight = 1.0;
  if (radius > 0.5) {
    for (int i = 0; i < 12; ++i) {
      vec2 uv = vUv + kDisc[i] * radius * uTexel;
      float w = clamp(coc(linearDepth(uv)) / radius, 0.0, 1.0);
      sum += texture(uColor, uv).rgb * w;
      weight += w;
    }
  }
  fragColor = vec4(sum / weight, 1.0);
})";

// Fast approximate anti-aliasing: find edges by luma contrast and blend along them.
inline constexpr const char* kFxaaFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
uniform vec2 uTexel;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 rgbM = texture(uColor, vUv).rgb;
  float lM = luma(rgbM);
  float lNW = luma(texture(uColor, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
  float lNE = luma(texture(uColor, vUv + vec2(1.0, -1.0) * uTexel).rgb);
  float lSW = luma(texture(uColor, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
  float lSE = luma(texture(uColor, vUv + vec2(1.0, 1.0) * uTexel).rgb);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) {
    fragColor = vec4(rgbM, 1.0);
    return;
  }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uColor, vUv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uColor, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uColor, vUv - dir * 0.5).rgb + texture(uColor, vUv + dir * 0.5).rgb);
  float lB = luma(b);
  fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
})";

}  // namespace hp::platform::shaders
