#pragma once
// Off-screen targets for the post effects. When the frame asks for depth of field or FXAA the
// scene is drawn into a texture and the effects run as full-screen passes into the window;
// otherwise the scene goes straight to the window and nothing here costs anything.
#include "engine/render/render_frame.h"
#include "platform/gl/gl_program.h"

namespace hp::platform {

struct PostEffects {
  bool depthOfField = false;
  bool fxaa = false;
  bool any() const { return depthOfField || fxaa; }
};

/// What the frame asks for: FXAA by the camera's anti-aliasing, depth of field when post-
/// processing is on and a volume's effect is active.
PostEffects postEffectsOf(const RenderFrame& frame);

class PostChain {
 public:
  PostChain();
  ~PostChain();
  PostChain(const PostChain&) = delete;
  PostChain& operator=(const PostChain&) = delete;

  /// The framebuffer the scene should draw into.
  unsigned sceneTarget(int width, int height);
  /// Runs the effects and leaves the result in framebuffer `output`. Returns the passes run.
  int resolve(const RenderFrame& frame, const PostEffects& effects, unsigned output);

 private:
  struct Target {
    unsigned fbo = 0, color = 0, depth = 0;
  };
  void resize(int width, int height);
  static void destroy(Target& target);

  GlProgram copy_, depthOfField_, fxaa_;
  EmptyVertexArray fullScreen_;
  Target scene_, intermediate_;
  int width_ = 0, height_ = 0;
};

}  // namespace hp::platform
