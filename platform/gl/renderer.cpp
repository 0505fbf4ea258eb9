/*
 * Draws a whole frame: it reads the options, picks a scene scale, runs at most one warm-up step,
 * draws the 3-D scene with its effects, then paints the interface over it at window size. The
 * scale is either pinned by the player or taken from a budget that learns from recordFrameTime(),
 * which the caller feeds between frames. Passes are timed by marks on one clock, so the order of
 * the steps also decides which pass their time is charged to. Every method that draws needs the GL
 * context current.
 */
#include "platform/gl/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/particles/particle_registry.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_registry.h"
#include "engine/services/modal_dialog.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/gl/dialog_layout.h"
#include "platform/gl/text_block.h"

namespace hp::platform {

Renderer::Renderer(FontLibrary& fonts) : fonts_(fonts), ui_(fonts), warmup_(warmupSteps()) {
  // glGetString may return null. The log then shows "?" and the renderer is treated as a hardware
  // one.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  Debug::log(std::string("OpenGL ") + (version ? version : "?") + " on " + (name ? name : "?"));
  softwareRenderer_ = name && isSoftwareRenderer(name);
  if (softwareRenderer_) {
    Debug::log("Software renderer: FXAA only inside the depth-of-field pass (AntiAliasing 1 turns it on everywhere)");
  }
}

void Renderer::recordFrameTime(double workMilliseconds, double budgetMilliseconds) {
  // loading_ is set by render(), so a time recorded after a frame is judged by that frame's state.
  if (!loading_) budget_.record(workMilliseconds, budgetMilliseconds);
}

float Renderer::sceneScale(const RenderOptions& options, int width, int height) {
  // Options are read every frame, so a refusal is logged only when its text differs from the last
  // frame's. A value that is corrected and then broken again is reported again.
  if (!options.refused.empty() && options.refused != refusedLogged_) Debug::warning(options.refused);
  refusedLogged_ = options.refused;
  const bool pinned = options.pinnedScale > 0;
  // What the budget learnt holds for the size and the freedom it learnt it at.
  if (pinned != pinned_ || width != budgetWidth_ || height != budgetHeight_) budget_.reset();
  pinned_ = pinned;
  budgetWidth_ = width;
  budgetHeight_ = height;
  return pinned ? options.pinnedScale : budget_.scale();
}

void Renderer::installTextMeasure(World& world, FontLibrary& fonts) {
  // The measure keeps a reference to the font library, which must therefore outlive its use by
  // this world. Without a loaded face, widths are estimated.
  world.get<FontMetrics>().setMeasure([&fonts](std::string_view utf8, float px, bool bold) {
    FontFace* face = fonts.face(bold);
    // The size text is drawn at: glyphs are rasterised at whole pixel sizes.
    return face ? face->lineWidth(utf8, std::max(1.0f, std::round(px))) : FontMetrics::estimateWidth(utf8, px, bold);
  });
}

std::vector<std::string> Renderer::breakLines(World& world, const std::string& text, float pixelSize, bool bold,
                                              float width) {
  // Wrapping is always on here, whereas drawGui() passes on each command's own choice.
  return world.get<FontMetrics>().breakLines(text, pixelSize, bold, true, width);
}

void Renderer::drawScene(const RenderFrame& frame, const std::vector<ParticleBillboard>& particles, int width,
                         int height, float scale, const RenderOptions& options, DrawStats& stats) {
  PostEffects effects = postEffectsOf(frame);
  // The options can only take FXAA away, never add it when the camera did not ask. Depth of field
  // is passed in because its pass can carry FXAA along.
  effects.fxaa = effects.fxaa && fxaaAllowed(options.antiAliasing, softwareRenderer_, effects.depthOfField);
  // Rounded to whole pixels and at least 1, as a target of size 0 could not be drawn into: 1366 at
  // 0.7 gives 956.
  const int sceneWidth = std::max(1, int(std::lround(float(width) * scale)));
  const int sceneHeight = std::max(1, int(std::lround(float(height) * scale)));
  // Compares pixels rather than the scale itself, so a scale that rounds back to the window's size
  // skips the extra copy.
  const bool scaled = sceneWidth != width || sceneHeight != height;
  // Framebuffer 0 is the window. With no effect and no scaling the scene goes there directly and
  // the post chain is left alone.
  const unsigned target = effects.any() || scaled ? post_.sceneTarget(sceneWidth, sceneHeight) : 0;
  const float blur = effects.depthOfField ? depthOfFieldBlurScale(frame.depthOfField) : 0.0f;
  scene_.render(frame, particles, sceneWidth, sceneHeight, target, blur, clock_, stats);
  if (effects.any()) {
    // At full size the effects write straight to the window. A scaled scene needs the second
    // target in between, because the pass cannot read and write the same texture and its output
    // has the scene's size.
    post_.resolve(effects, scaled ? post_.resolvedTarget() : 0);
    ++stats.drawCalls;
  }
  if (scaled) {
    // The source is the finished effects if there were any, otherwise the scene as drawn.
    post_.upscale(effects.any() ? post_.resolvedTarget() : target, width, height);
    ++stats.drawCalls;
  }
  clock_.mark(RenderPass::Post);
  stats.sceneWidth = sceneWidth;
  stats.sceneHeight = sceneHeight;
}

void Renderer::warmUp(int width, int height, const RenderOptions& options) {
  // The first frame is shown as soon as it can be; the steps follow, one a frame.
  if (++framesDrawn_ < 2 || warmup_.empty()) return;
  // Moved out before the erase, which would otherwise destroy the step while it is still needed.
  const WarmupStep step = std::move(warmup_.front());
  warmup_.erase(warmup_.begin());
  DrawStats ignored;
  drawScene(step.frame, step.particles, width, height, step.scale, options, ignored);
  ui_.begin(width, height);
  ui_.warmUp(step.smoothGlyphs);
  ui_.end(ignored);
}

DrawStats Renderer::render(World& world, int width, int height, bool fullResolution) {
  DrawStats stats;
  clock_.begin();
  const RenderOptions options = readRenderOptions(world.get<PrefsService>().store());
  const float scale = sceneScale(options, width, height);
  // Whatever a stand-in frame leaves in the window, this frame's own picture covers.
  warmUp(width, height, options);
  if (world.activeScene().name() != sceneName_) {
    // A new scene starts at full resolution; a load's busy frames teach the budget nothing.
    sceneName_ = world.activeScene().name();
    budget_.reset();
  }
  // Kept for recordFrameTime(), which skips the budget while a scene switch is pending.
  loading_ = world.sceneManager().switchPending();
  world.get<RenderRegistry>().gather(frame_);
  if (frame_.view.valid) {
    // The list is a member and collectBillboards() fills it, so last frame's particles must go
    // first.
    particles_.clear();
    if (const auto* registry = world.find<ParticleRegistry>()) registry->collectBillboards(particles_);
    // A full-resolution request overrides the budget's scale but not a pinned one: with 0.5 pinned
    // the scene stays at half size, and with a budget scale of 0.7 it is drawn at 1.
    const float use = fullResolution && options.pinnedScale <= 0 ? 1.0f : scale;
    drawScene(frame_, particles_, width, height, use, options, stats);
  } else {
    // No camera: an empty dark screen, as the UI-only scenes expect.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.07f, 0.08f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Everything between begin() and end() is painted in call order: interface, focus ring, GUI
  // commands, and the dialog last so that it covers them all.
  ui_.begin(width, height, fullResolution);
  drawUi(world);
  drawFocus(world);
  drawGui(world);
  drawDialog(world, width, height);
  ui_.end(stats);
  clock_.mark(RenderPass::Ui);
  stats.passes = clock_.times();
  return stats;
}

void Renderer::drawUi(World& world) {
  for (const UiDrawItem& item : buildUiDrawList(world)) {
    if (const Image* image = item.image()) {
      // The smaller of the two axis scales is used, so one radius serves both directions: 10 units
      // at 2 by 1.5 pixels per unit gives 15 pixels.
      const float radius = image->cornerRadius * std::min(item.pixelsPerUnit.x, item.pixelsPerUnit.y);
      if (item.texture) {
        // A filled image shows the matching part of its sprite rather than a squashed whole.
        const Rect& full = item.rect;
        const Rect& part = item.visibleRect;
        // Texture coordinates are the visible part's edges as fractions of the full rectangle.
        // With x 100 and width 200, of which the first 50 show, u runs from 0 to 0.25. An axis
        // without size falls back to 0 and 1 instead of dividing by zero.
        const Vec2 uv0{full.width > 0 ? (part.x - full.x) / full.width : 0,
                       full.height > 0 ? (part.y - full.y) / full.height : 0};
        const Vec2 uv1{full.width > 0 ? (part.xMax() - full.x) / full.width : 1,
                       full.height > 0 ? (part.yMax() - full.y) / full.height : 1};
        ui_.image(part, item.texture, item.color, uv0, uv1, radius);
      } else {
        ui_.rect(item.visibleRect, item.color, radius);
      }
    } else if (const Text* text = item.text()) {
      TextBlockStyle style;
      // Settled first because the line layout below depends on it: lines broken for another size
      // would not fit the text as drawn.
      style.pixelSize = text->drawnPixelSize(item.pixelsPerUnit.y, item.rect.size());
      style.lineSpacing = text->lineSpacing;
      style.alignment = text->alignment;
      style.bold = text->bold;
      style.color = item.color;
      drawTextBlock(ui_, text->layoutLines(style.pixelSize, item.rect.width), item.rect, style);
    }
  }
}

void Renderer::focusRing(const Rect& around, float scale) {
  // Shape, not only colour: a thick bright frame with a dark edge inside, readable on light and
  // dark elements alike.
  const float t = 4.0f * scale;
  const float gap = 3.0f * scale;
  // The ring lies wholly outside the element. At scale 1 it grows by 3 + 4 = 7 pixels on each
  // side, so a 100 × 40 button gets a 114 × 54 frame.
  const Rect r(around.x - gap - t, around.y - gap - t, around.width + 2 * (gap + t), around.height + 2 * (gap + t));
  const Color bright = Color::fromRgb(0xffc83d);
  const Color dark = Color(0.05f, 0.06f, 0.08f, 0.9f);
  ui_.rect(Rect(r.x, r.y, r.width, t), bright);
  ui_.rect(Rect(r.x, r.yMax() - t, r.width, t), bright);
  // The side bars start below the top bar and end above the bottom one, so no corner is painted
  // twice. That matters for the dark edge below: it is translucent and would show darker where
  // bars overlap.
  ui_.rect(Rect(r.x, r.y + t, t, r.height - 2 * t), bright);
  ui_.rect(Rect(r.xMax() - t, r.y + t, t, r.height - 2 * t), bright);
  const float e = 1.5f * scale;
  const Rect in(r.x + t, r.y + t, r.width - 2 * t, r.height - 2 * t);
  ui_.rect(Rect(in.x, in.y, in.width, e), dark);
  ui_.rect(Rect(in.x, in.yMax() - e, in.width, e), dark);
  ui_.rect(Rect(in.x, in.y + e, e, in.height - 2 * e), dark);
  ui_.rect(Rect(in.xMax() - e, in.y + e, e, in.height - 2 * e), dark);
}

void Renderer::drawFocus(World& world) {
  const FocusNavigator* focus = world.find<FocusNavigator>();
  if (!focus || !focus->showing()) return;
  const DialogQueue* dialogs = world.find<DialogQueue>();
  if (dialogs && dialogs->hasOpenDialog()) return;  // the dialog draws its own
  // The scale never drops under 1, which keeps the bright frame at least 4 pixels thick on
  // low-density screens.
  focusRing(focus->focusRect(), std::max(1.0f, world.screen().dpiScale));
}

void Renderer::drawGui(World& world) {
  const GuiSystem* gui = world.find<GuiSystem>();
  if (!gui) return;
  for (const GuiDrawCommand& command : gui->commands()) {
    if (command.kind == GuiDrawCommand::Kind::Texture) {
      ui_.image(command.rect, command.texture, command.color);
    } else {
      TextBlockStyle style;
      style.pixelSize = command.style.fontSize;
      style.alignment = command.style.alignment;
      style.bold = command.style.bold;
      style.color = command.style.color;
      // Broken with the same size and weight the block is drawn with, so the measured widths match
      // the text on screen.
      const auto lines = world.get<FontMetrics>().breakLines(command.text, style.pixelSize, style.bold,
                                                             command.style.wrap, command.rect.width);
      drawTextBlock(ui_, lines, command.rect, style);
    }
  }
}

void Renderer::drawDialog(World& world, int width, int height) {
  const DialogQueue* dialogs = world.find<DialogQueue>();
  const ModalDialog* dialog = dialogs ? dialogs->current() : nullptr;
  if (!dialog) return;
  // The layout calls back to break lines for a given size and width. It measures in the regular
  // weight, which is also how the message is drawn below.
  const DialogLayout l = layoutDialog(
      *dialog, width, height, world.screen().dpiScale,
      [&world](const std::string& text, float px, float w) { return breakLines(world, text, px, false, w); });
  const float s = l.scale;
  // Painted from back to front: a veil over the whole window, a shadow set 4 scaled pixels lower,
  // then the panel.
  ui_.rect(Rect(0, 0, float(width), float(height)), Color(0, 0, 0, 0.55f));
  ui_.rect(Rect(l.panel.x, l.panel.y + 4 * s, l.panel.width, l.panel.height), Color(0, 0, 0, 0.35f), 18 * s);
  ui_.rect(l.panel, Color::fromRgb(0xf4f6f8), 16 * s);
  const Color ink = Color::fromRgb(0x1d2430);
  drawTextBlock(ui_, {dialog->title}, l.title, {l.titleSize, 1.25f, TextAlignment::MiddleCenter, true, ink});
  drawTextBlock(ui_, l.messageLines, l.message,
                {l.messageSize, 1.25f, TextAlignment::UpperCenter, false, Color::fromRgb(0x3a4456)});
  // These lines are drawn as the dialog gives them, without wrapping to the table's width.
  drawTextBlock(ui_, dialog->lines, l.table, {l.tableSize, 1.25f, TextAlignment::UpperLeft, false, ink});
  for (std::size_t i = 0; i < l.buttons.size(); ++i) {
    // The index ties each rectangle to its label and to the focused button, so the layout must
    // keep the dialog's button order. The ring shows the focus and the blue fill marks the first
    // button; they can be on different buttons.
    if (dialogs->focusShown() && int(i) == dialogs->focusedButton()) focusRing(l.buttons[i], s);
    const bool primary = i == 0;  // the first choice is the one the dialog offers
    ui_.rect(l.buttons[i], primary ? Color::fromRgb(0x2f7de1) : Color::fromRgb(0xd5dbe3), 10 * s);
    drawTextBlock(ui_, {dialog->buttons[i]}, l.buttons[i],
                  {l.buttonTextSize, 1.25f, TextAlignment::MiddleCenter, true, primary ? Color::white() : ink});
  }
}

}  // namespace hp::platform
