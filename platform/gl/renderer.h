#pragma once
// Draws a world into the window: the 3-D scene seen by the main camera with its post effects,
// then the UI canvases in draw order, the immediate-mode GUI and the open in-game dialog.
#include <string>
#include <vector>

#include "engine/render/render_frame.h"
#include "platform/gl/draw_stats.h"
#include "platform/gl/frame_budget.h"
#include "platform/gl/pass_clock.h"
#include "platform/gl/post_chain.h"
#include "platform/gl/render_options.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/shader_warmup.h"
#include "platform/gl/ui_painter.h"
#include "platform/text/font_face.h"

namespace hp {
class World;
}

namespace hp::platform {

class Renderer {
 public:
  /// Needs a current OpenGL 3.3 context.
  explicit Renderer(FontLibrary& fonts);

  /// Draws one frame into the default framebuffer of width × height pixels. With
  /// `fullResolution` the 3-D scene is drawn at the window's resolution whatever the frame
  /// budget says and every text with the glyph atlas of its own size, so a screenshot does not
  /// depend on how busy the machine was; a scale pinned in the settings still holds.
  DrawStats render(World& world, int width, int height, bool fullResolution = false);

  /// How long the last whole frame took and how long it had, in milliseconds; the frame budget
  /// lowers and raises the 3-D scene's resolution by them.
  void recordFrameTime(double workMilliseconds, double budgetMilliseconds);

  /// Times every pass of each frame, waiting for the GPU at each (see PassClock).
  void setPassTiming(bool on) { clock_.setEnabled(on); }

  /// Makes the world's text layout measure with the real glyphs.
  static void installTextMeasure(World& world, FontLibrary& fonts);
  /// Lines of `text` that fit `width` pixels, broken as the UI breaks them.
  static std::vector<std::string> breakLines(World& world, const std::string& text, float pixelSize, bool bold,
                                             float width);

 private:
  void drawUi(World& world);
  void drawGui(World& world);
  /// The ring round the element keys and pads are on.
  void drawFocus(World& world);
  void focusRing(const Rect& around, float scale);
  void drawDialog(World& world, int width, int height);

  FontLibrary& fonts_;
  SceneRenderer scene_;
  PostChain post_;
  UiPainter ui_;
  float sceneScale(const RenderOptions& options, int width, int height);
  /// The 3-D scene, drawn at `scale` of width × height and brought to the window with its post effects.
  void drawScene(const RenderFrame& frame, const std::vector<ParticleBillboard>& particles, int width, int height,
                 float scale, const RenderOptions& options, DrawStats& stats);
  /// One stand-in frame of the shader warm-up, while any are left (see ShaderWarmup).
  void warmUp(int width, int height, const RenderOptions& options);

  PassClock clock_;
  FrameBudget budget_;
  bool softwareRenderer_ = false;
  bool pinned_ = false;
  int budgetWidth_ = 0, budgetHeight_ = 0;
  std::string refusedLogged_;
  std::string sceneName_;
  bool loading_ = false;
  std::vector<WarmupStep> warmup_;
  int framesDrawn_ = 0;
  RenderFrame frame_;
  std::vector<ParticleBillboard> particles_;
};

}  // namespace hp::platform
