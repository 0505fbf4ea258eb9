#include "platform/gl/post_chain.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/post_shaders.h"
#include "platform/gl/scene_shaders.h"

namespace hp::platform {

PostEffects postEffectsOf(const RenderFrame& frame) {
  PostEffects effects;
  effects.fxaa = frame.view.settings.antiAliasing == AntiAliasing::FXAA;
  effects.depthOfField = frame.view.settings.postProcessing && frame.depthOfField.enabled;
  return effects;
}

PostChain::PostChain()
    : copy_("copy", shaders::kFullScreenVertex, shaders::kCopyFragment),
      depthOfField_("depth of field", shaders::kFullScreenVertex, shaders::kDepthOfFieldFragment),
      fxaa_("fxaa", shaders::kFullScreenVertex, shaders::kFxaaFragment) {}

PostChain::~PostChain() {
  destroy(scene_);
  destroy(intermediate_);
}

void PostChain::destroy(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteTextures(1, &t.depth);
  t = Target{};
}

void PostChain::resize(int width, int height) {
  if (width == width_ && height == height_ && scene_.fbo) return;
  destroy(scene_);
  destroy(intermediate_);
  auto makeTexture = [&](GLenum internal, GLenum format, GLenum type, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), width, height, 0, format, type, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
  };
  for (Target* t : {&scene_, &intermediate_}) {
    glGenFramebuffers(1, &t->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    t->color = makeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color, 0);
    if (t == &scene_) {
      scene_.depth = makeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, scene_.depth, 0);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width_ = width;
  height_ = height;
}

unsigned PostChain::sceneTarget(int width, int height) {
  resize(width, height);
  return scene_.fbo;
}

int PostChain::resolve(const RenderFrame& frame, const PostEffects& effects, unsigned output) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  fullScreen_.bind();
  glViewport(0, 0, width_, height_);
  const Vec2 texel{1.0f / float(width_), 1.0f / float(height_)};
  unsigned source = scene_.color;
  int passes = 0;
  if (effects.depthOfField) {
    glBindFramebuffer(GL_FRAMEBUFFER, effects.fxaa ? intermediate_.fbo : output);
    depthOfField_.use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene_.depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    depthOfField_.set("uColor", 0);
    depthOfField_.set("uDepth", 1);
    depthOfField_.set("uTexel", texel);
    depthOfField_.set("uNear", std::max(frame.view.nearClip, 1e-4f));
    depthOfField_.set("uFar", std::max(frame.view.farClip, frame.view.nearClip * 1.001f));
    const RenderDepthOfField& dof = frame.depthOfField;
    depthOfField_.set("uFocus", std::max(dof.focusDistance, 0.01f));
    // A longer lens and a wider aperture (smaller f-number) blur more.
    depthOfField_.set("uCocScale",
                      std::clamp(dof.focalLength / 50.0f * 4.0f / std::max(dof.aperture, 0.5f), 0.0f, 8.0f));
    depthOfField_.set("uMaxRadius", 6.0f * float(height_) / 720.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    source = intermediate_.color;
    ++passes;
  }
  if (effects.fxaa) {
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    fxaa_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    fxaa_.set("uColor", 0);
    fxaa_.set("uTexel", texel);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++passes;
  }
  if (passes == 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    copy_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    copy_.set("uColor", 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++passes;
  }
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  return passes;
}

}  // namespace hp::platform
