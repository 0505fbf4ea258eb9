/*
 * Holds the texture the scene is drawn into, an optional second one for the finished effects, and
 * up to four variants of the post shader. sceneTarget() must come first in a frame: it sets the
 * size that resolve(), resolvedTarget() and upscale() work with. From there resolve() reads the
 * scene's colour and writes either to the window or to the second target, and upscale() stretches
 * a finished picture over the window.
 */
#include "platform/gl/post_chain.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/post_shaders.h"
#include "platform/gl/scene_shaders.h"

namespace hp::platform {

float depthOfFieldBlurScale(const RenderDepthOfField& dof) {
  if (!dof.enabled) return 0;
  // A longer lens and a wider aperture (smaller f-number) blur more.
  return std::clamp(dof.focalLength / 50.0f * 4.0f / std::max(dof.aperture, 0.5f), 0.0f, 8.0f);
}

PostEffects postEffectsOf(const RenderFrame& frame) {
  PostEffects effects;
  effects.fxaa = frame.view.settings.antiAliasing == AntiAliasing::FXAA;
  effects.depthOfField = frame.view.settings.postProcessing && frame.depthOfField.enabled;
  return effects;
}

PostChain::PostChain() = default;

GlProgram& PostChain::programFor(const PostEffects& effects) {
  // Built on first use: a game that never turns an effect on never compiles it.
  auto& slot = variants_[(effects.depthOfField ? 2 : 0) + (effects.fxaa ? 1 : 0)];
  if (!slot) {
    // The shader tests both names with #if, so each is defined as 0 or 1 rather than left out.
    const std::string defines = std::string("#define DEPTH_OF_FIELD ") + (effects.depthOfField ? "1" : "0") +
                                "\n#define FXAA " + (effects.fxaa ? "1" : "0") + "\n";
    slot = std::make_unique<GlProgram>("post", shaders::kFullScreenVertex, shaders::kPostFragment, defines);
  }
  return *slot;
}

PostChain::~PostChain() {
  destroy(scene_);
  destroy(resolved_);
}

void PostChain::destroy(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  // Clearing the names makes a second call harmless and tells resize() and resolvedTarget() that
  // the target must be built again.
  t = Target{};
}

void PostChain::resize(int width, int height) {
  if (width == width_ && height == height_ && scene_.fbo) return;
  destroy(scene_);
  // The second target is only dropped here. Its zero framebuffer makes resolvedTarget() build it
  // at the new size when it is next asked for.
  destroy(resolved_);
  glGenFramebuffers(1, &scene_.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
  glGenTextures(1, &scene_.color);
  glBindTexture(GL_TEXTURE_2D, scene_.color);
  // The alpha channel is needed even though the picture is opaque: it carries each pixel's blur
  // amount to the post pass.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // FXAA samples between texels and needs linear filtering; the shader's other reads use
  // texelFetch, which ignores it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_.color, 0);
  glGenRenderbuffers(1, &scene_.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, scene_.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_.depth);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width_ = width;
  height_ = height;
}

unsigned PostChain::resolvedTarget() {
  if (resolved_.fbo) return resolved_.fbo;
  glGenFramebuffers(1, &resolved_.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_.fbo);
  glGenTextures(1, &resolved_.color);
  glBindTexture(GL_TEXTURE_2D, resolved_.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // This texture has a single level, and the default minifying filter would need mipmaps. It is
  // only copied from, so nearest will do.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_.color, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return resolved_.fbo;
}

void PostChain::upscale(unsigned source, int windowWidth, int windowHeight) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A 640 × 360 scene in a 1280 × 720 window turns each pixel into a 2 × 2 block.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

unsigned PostChain::sceneTarget(int width, int height) {
  resize(width, height);
  return scene_.fbo;
}

void PostChain::resolve(const PostEffects& effects, unsigned output) {
  // The pass must cover every pixel whatever depth the output holds. The depth test is turned on
  // again at the end; blending stays off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(0, 0, width_, height_);
  GlProgram& program = programFor(effects);
  program.use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene_.color);
  program.set("uColor", 0);
  program.set("uTexel", Vec2(1.0f / float(width_), 1.0f / float(height_)));
  // The blur radius follows the scene's height so that it covers the same share of the picture: 6
  // pixels at 720 lines, 3 at 360.
  program.set("uMaxRadius", 6.0f * float(height_) / 720.0f);
  fullScreen_.bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace hp::platform
