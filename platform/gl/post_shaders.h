#pragma once
// GLSL of the full-screen post pass: depth of field and FXAA.

namespace hp::platform::shaders {

// One pass for both effects. The scene left each pixel's blur amount in alpha: pixels away
// from the focal plane are blurred on a small disc (samples sharper than the centre weigh less,
// so in-focus edges do not bleed into a blurred background), the rest get FXAA, which finds
// edges by luma contrast and blends along them.
inline constexpr const char* kPostFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
uniform vec2 uTexel;
uniform float uMaxRadius;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 fxaa(vec3 rgbM) {
  float lM = luma(rgbM);
  float lNW = luma(texture(uColor, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
  float lNE = luma(texture(uColor, vUv + vec2(1.0, -1.0) * uTexel).rgb);
  float lSW = luma(texture(uColor, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
  float lSE = luma(texture(uColor, vUv + vec2(1.0, 1.0) * uTexel).rgb);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) return rgbM;
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uColor, vUv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uColor, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uColor, vUv - dir * 0.5).rgb + texture(uColor, vUv + dir * 0.5).rgb);
  float lB = luma(b);
  return (lB < lMin || lB > lMax) ? a : b;
}
void main() {
  vec4 centre = texture(uColor, vUv);
#if DEPTH_OF_FIELD
  float radius = centre.a * uMaxRadius;
  if (radius > 0.75) {
    vec3 sum = centre.rgb;
    float weight = 1.0;
  #define TAP(offset) { vec4 s = texture(uColor, vUv + (offset) * radius * uTexel); \
      float w = clamp(s.a * uMaxRadius / radius, 0.0, 1.0); sum += s.rgb * w; weight += w; }
    TAP(vec2(1.0, 0.0)) TAP(vec2(0.5, 0.866)) TAP(vec2(-0.5, 0.866))
    TAP(vec2(-1.0, 0.0)) TAP(vec2(-0.5, -0.866)) TAP(vec2(0.5, -0.866))
    TAP(vec2(0.0, 0.45)) TAP(vec2(0.0, -0.45))
    fragColor = vec4(sum / weight, 1.0);
    return;
  }
#endif
#if FXAA
  fragColor = vec4(fxaa(centre.rgb), 1.0);
#else
  fragColor = vec4(centre.rgb, 1.0);
#endif
})";

}  // namespace hp::platform::shaders
