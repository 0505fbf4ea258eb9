/*
 * Holds shader sources as string constants, to be compiled at run time. The mesh pair is one
 * source for several programs: SHADOWS, FOG and BLUR must each be defined as 0 or 1, and alike in
 * both stages, since SHADOWS adds outputs that the fragment stage reads. Attribute locations and
 * uniform names are the contract with the drawing code, so a change to one needs both sides
 * changed. Sky and opaque meshes can carry a blur amount in alpha instead of opacity.
 */
#pragma once
// GLSL of the 3-D passes: sky, lit meshes, shadow depth, particles.

namespace hp::platform::shaders {

// Makes one triangle that covers the viewport from gl_VertexID alone, so a draw of three vertices
// needs no buffer. IDs 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), hence corners (-1, -1), (3,
// -1) and (-1, 3); inside the viewport vUv runs from 0 to 1.
inline constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// Drawn after the opaque meshes at the far plane, so only the pixels they left uncovered pay
// for it; the view ray is interpolated from the corners rather than unprojected per pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(p, 1.0, 1.0);
})";

// The interpolated ray varies in length, so it is normalised before its height is read. Heights up
// to -0.08 give the plain horizon colour, those from 0.7 the top colour, and 0.31 lies halfway
// with t = 0.5.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform float uFarBlur;
void main() {
  // Smooth on both ends, so no crease shows where the gradient meets the horizon colour.
  float t = smoothstep(-0.08, 0.7, normalize(vRay).y);
  fragColor = vec4(mix(uHorizon, uTop, t), uFarBlur);
})";

// Every face is flat (its vertices share its normal), so all that depends on the normal - the
// light it catches, the shadow lookup's offset and bias - is worked out per vertex and comes out
// the same across the face; the fragment stage only looks up the shadow, fogs and blurs.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform int uLightOn;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uShadowOn;
uniform float uShadowStrength;
uniform float uShadowNormalOffset;
uniform float uShadowDepthBias;
out vec4 vColor;
out vec3 vDirect;
out vec3 vWorld;
#if SHADOWS
out vec3 vLightPoint;
out float vShadowMix;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vColor = aColor;
  vec3 n = normalize(uNormalMatrix * aNormal);
  float facing = uLightOn != 0 ? max(dot(n, -uLightDirection), 0.0) : 0.0;
  vDirect = uLightColor * facing;
#if SHADOWS
  // The shadow lookup starts a little off the surface, along its normal, so faces the light
  // grazes do not shadow themselves in saw-teeth. The offset (about a shadow-map texel) grows
  // as the light meets the face more obliquely, where one texel spans more of it.
  float grazing = sqrt(1.0 - facing * facing);
  float offset = uShadowNormalOffset * mix(0.35, 1.0, grazing);
  vec3 p = (uLightViewProjection * vec4(world.xyz + n * offset, 1.0)).xyz * 0.5 + 0.5;
  // Slope-scaled: the more obliquely the light meets the face, the further the depth stored in
  // a neighbouring texel strays from the face's own. The light's projection is orthographic, so
  // this interpolates exactly without a divide.
  float slope = min(grazing / max(facing, 0.05), 6.0);
  vLightPoint = vec3(p.xy, p.z - uShadowDepthBias * (1.0 + slope));
  // Where the light only grazes the face it adds little anyway; easing the shadow in there
  // keeps the map's texel grid from showing along a curve turning away from the light.
  vShadowMix = uShadowOn != 0 && facing > 0.0 ? uShadowStrength * smoothstep(0.0, 0.2, facing) : 0.0;
#endif
  gl_Position = uViewProjection * world;
})";

// Shadow dims only the direct light: with lit = 0 and vShadowMix = 0.6, 40% of it remains and
// ambient stays whole. Fog comes after the emissive term, so glowing surfaces fade too; density
// 0.02 at distance 50 keeps exp(-1), about 37%, of the colour. Blur is relative to depth: with
// focus 10 and scale 1, depth 20 gives 0.5 but depth 5 already gives 1. The 1e-3 floor avoids
// dividing by zero at the camera plane.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vDirect;
in vec3 vWorld;
#if SHADOWS
in vec3 vLightPoint;
in float vShadowMix;
uniform sampler2DShadow uShadowMap;
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uTranslucent;
uniform vec3 uCameraForward;
uniform float uFocus;
uniform float uBlurScale;
void main() {
  vec4 albedo = uColor * vColor;
#if SHADOWS
  // One lookup, filtered by the sampler over the four nearest texels. Off the map the border
  // reads as lit; so does whatever lies beyond the map's far end.
  float lit = max(texture(uShadowMap, vec3(vLightPoint.xy, min(vLightPoint.z, 1.0))), step(1.0, vLightPoint.z));
  vec3 light = uAmbient + vDirect * mix(1.0, lit, vShadowMix);
#else
  vec3 light = uAmbient + vDirect;
#endif
  vec3 color = albedo.rgb * light + uEmissive;
#if FOG
  float d = length(vWorld - uCameraPosition) * uFogDensity;
  color = mix(uFogColor, color, exp(-d * d));
#endif
  // Opaque surfaces leave their blur amount (distance from the focal plane) in alpha for the
  // depth-of-field pass; see-through ones blend and keep what lies behind.
#if BLUR
  float depth = max(dot(vWorld - uCameraPosition, uCameraForward), 1e-3);
  float blur = clamp(abs(depth - uFocus) / depth * uBlurScale, 0.0, 1.0);
  fragColor = vec4(color, uTranslucent != 0 ? albedo.a : blur);
#else
  fragColor = vec4(color, albedo.a);
#endif
})";

// aPosition has location 0 as in the mesh shader, so the same vertex array serves both passes.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); })";

// Empty because depth is written without any fragment output, and the shadow framebuffers have no
// colour buffer.
inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {})";

// Builds the quad from the camera's right and up vectors so that it faces the camera. aSize is
// halved because corners count from the centre: corner (1, -1) with size 0.2 lands 0.1 right and
// 0.1 down.
inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSize;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec2 vCorner;
void main() {
  vec3 world = aCenter + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aSize * 0.5;
  vColor = aColor;
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(world, 1.0);
})";

// Rounds the quad into a soft disc: full strength up to r = 2/3, 0.3 of it at r = 0.9, nothing
// from r = 1. The colour is not multiplied by alpha here, so that is left to the blend function.
inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float a = vColor.a * clamp((1.0 - r) * 3.0, 0.0, 1.0);
  if (a <= 0.0) discard;
  fragColor = vec4(vColor.rgb, a);
})";

}  // namespace hp::platform::shaders
