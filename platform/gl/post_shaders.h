#pragma once
// GLSL of the full-screen post pass: depth of field and FXAA.

namespace hp::platform::shaders {

// One pass for both effects. The scene left each pixel's blur amount in alpha: pixels away
// from the focal plane are blurred on a small disc (samples sharper than the centre weigh less,
// so in-focus edges do not bleed into a blurred background), the rest get FXAA, which finds
// edges by luma contrast and blends along them.
inline constexpr const char* kPostFragment = R"(#version 330 core
out vec4 fragColor;
uniform sampler2D uColor;
uniform vec2 uTexel;
uniform float uMaxRadius;
// Unfiltered fetches wherever whole texels will do: the software rasteriser pays dearly for
// filtering.
vec4 at(ivec2 q) { return texelFetch(uColor, clamp(q, ivec2(0), textureSize(uColor, 0) - 1), 0); }
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 fxaa(ivec2 p, vec3 rgbM) {
  float lM = luma(rgbM);
  float lNW = luma(at(p + ivec2(-1, 1)).rgb);
  float lNE = luma(at(p + ivec2(1, 1)).rgb);
  float lSW = luma(at(p + ivec2(-1, -1)).rgb);
  float lSE = luma(at(p + ivec2(1, -1)).rgb);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) return rgbM;
  vec2 uv = (vec2(p) + 0.5) * uTexel;
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uColor, uv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uColor, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uColor, uv - dir * 0.5).rgb + texture(uColor, uv + dir * 0.5).rgb);
  float lB = luma(b);
  return (lB < lMin || lB > lMax) ? a : b;
}
#define TAP(offset) { vec4 s = at(p + ivec2(round((offset) * radius))); float w = clamp(s.a * uMaxRadius / radius, 0.0, 1.0); sum += s.rgb * w; weight += w; }
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 centre = at(p);
#if DEPTH_OF_FIELD
  float radius = centre.a * uMaxRadius;
  if (radius > 0.75) {
    vec3 sum = centre.rgb;
    float weight = 1.0;
    TAP(vec2(1.0, 0.0)) TAP(vec2(0.5, 0.866)) TAP(vec2(-0.5, 0.866))
    TAP(vec2(-1.0, 0.0)) TAP(vec2(-0.5, -0.866)) TAP(vec2(0.5, -0.866))
    TAP(vec2(0.0, 0.45)) TAP(vec2(0.0, -0.45))
    fragColor = vec4(sum / weight, 1.0);
    return;
  }
#endif
#if FXAA
  fragColor = vec4(fxaa(p, centre.rgb), 1.0);
#else
  fragColor = vec4(centre.rgb, 1.0);
#endif
})";

}  // namespace hp::platform::shaders
