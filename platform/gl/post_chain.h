#pragma once
// Off-screen targets for the post effects and for a scene drawn below the window's resolution.
// When the frame asks for depth of field or FXAA the scene is drawn into a texture and the
// effects run as one full-screen pass; a scaled-down scene is then blown up into the window.
// Otherwise the scene goes straight to the window and nothing here costs anything. Both
// effects share one pass: blurred pixels need no anti-aliasing, sharp ones no blur.
#include <memory>

#include "engine/render/render_frame.h"
#include "platform/gl/gl_program.h"

namespace hp::platform {

struct PostEffects {
  bool depthOfField = false;
  bool fxaa = false;
  bool any() const { return depthOfField || fxaa; }
};

/// How strongly distance from the focal plane blurs, for the lens of `dof` (0 when off).
float depthOfFieldBlurScale(const RenderDepthOfField& dof);

/// What the frame asks for: FXAA by the camera's anti-aliasing, depth of field when post-
/// processing is on and a volume's effect is active.
PostEffects postEffectsOf(const RenderFrame& frame);

class PostChain {
 public:
  PostChain();
  ~PostChain();
  PostChain(const PostChain&) = delete;
  PostChain& operator=(const PostChain&) = delete;

  /// The framebuffer the scene should draw into, of width × height pixels.
  unsigned sceneTarget(int width, int height);
  /// Runs the effects in one full-screen pass into framebuffer `output`, of the scene's size.
  void resolve(const PostEffects& effects, unsigned output);
  /// A colour-only framebuffer of the scene's size, where the effects go when the scene is then
  /// to be blown up to the window.
  unsigned resolvedTarget();
  /// Copies framebuffer `source` (the scene's size) onto the window's width × height, each
  /// pixel blown up to a block: no filtering, which a software rasteriser pays dearly for.
  void upscale(unsigned source, int windowWidth, int windowHeight);

 private:
  struct Target {
    unsigned fbo = 0, color = 0, depth = 0;
  };
  void resize(int width, int height);
  static void destroy(Target& target);

  GlProgram& programFor(const PostEffects& effects);

  std::unique_ptr<GlProgram> variants_[4];  // by depth of field × 2 + FXAA
  EmptyVertexArray fullScreen_;
  Target scene_, resolved_;
  int width_ = 0, height_ = 0;
};

}  // namespace hp::platform
