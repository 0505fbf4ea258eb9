#include "app/desktop.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>

#include "app/build_info.h"
#include "app/game_setup.h"
#include "app/state_dump.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/debug.h"
#include "engine/core/process_memory.h"
#include "engine/core/window_control.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_location.h"
#include "engine/render/frame_capture.h"
#include "game/persistence/display_settings.h"
#include "platform/audio/sdl_audio_output.h"
#include "platform/gl/renderer.h"
#include "platform/gl/screenshot.h"
#include "platform/input/sdl_input.h"
#include "platform/text/font_face.h"
#include "platform/timing/frame_pacer.h"
#include "platform/timing/frame_stats.h"
#include "platform/window/desktop_events.h"
#include "platform/window/desktop_window.h"
#include "platform/window/sdl_session.h"

namespace hp::app {

namespace {

using SteadyClock = std::chrono::steady_clock;
// Taken during static initialisation, before main, so start-up time covers the whole launch.
const SteadyClock::time_point kProcessStart = SteadyClock::now();

double millisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Draws the world during the frame's render phase, after onGui, as the frame order wants.
class DesktopRenderPass : public System {
 public:
  explicit DesktopRenderPass(World& world) : world_(world) {}
  void onPhase(FramePhase phase) override {
    if (phase != FramePhase::Render || !renderer) return;
    last = renderer->render(world_, world_.screen().width, world_.screen().height, fullResolution);
  }
  platform::Renderer* renderer = nullptr;
  bool fullResolution = false;  // the frame a screenshot is taken of
  platform::DrawStats last;

 private:
  World& world_;
};

void record(platform::FrameStats& stats, double workMilliseconds, const platform::DrawStats& drawn) {
  stats.record(workMilliseconds, drawn.triangles, drawn.drawCalls);
  stats.recordSceneSize(drawn.sceneWidth, drawn.sceneHeight);
  if (!stats.passNames().empty()) stats.recordPasses(drawn.passes);
}

class DesktopSession {
 public:
  explicit DesktopSession(const Options& options) : options_(options) {}

  /// Saves, scenes, sounds and fonts: nothing here needs the window, so the caller runs it on a
  /// worker thread while the window and its OpenGL context open (both take tens of
  /// milliseconds). False when the command line asks for something impossible.
  bool prepare();
  int run(platform::DesktopWindow& window);

 private:
  /// Writes --dump-state if asked; the exit code, or a failure when the dump is not written.
  int finish(int exitCode);

  const Options& options_;
  platform::DesktopWindow* window_ = nullptr;
  // Declared before the world, which holds a text measure reading them.
  platform::FontLibrary fonts_;
  World world_{options_.seed};
};

bool DesktopSession::prepare() {
  if (!prepareWorld(world_, options_)) return false;
  if (!fonts_.load()) Debug::error("No font could be loaded; texts will not show");
  platform::Renderer::installTextMeasure(world_, fonts_);
  return true;
}

int DesktopSession::run(platform::DesktopWindow& window) {
  window_ = &window;
  // The window as the settings left it, where the command line does not say otherwise. The
  // world holds it without owning it: the window outlives the session.
  Display::setWindowControl(std::shared_ptr<WindowControl>(std::shared_ptr<void>(), window_));
  DisplaySettings::applyStored(!options_.sizeGiven, !options_.fullscreen);
  platform::DesktopEvents events(*window_, world_);
  // Pads SDL's own database does not know can be added beside the save.
  const auto saveFolder = prefsDirectory(currentPrefsLocationInputs(options_.dataDir));
  if (!saveFolder.empty()) platform::addControllerMappings(saveFolder / platform::kControllerMappingsFile);

  platform::Renderer renderer(fonts_);
  auto& pass = world_.get<DesktopRenderPass>();
  pass.renderer = &renderer;
  auto& capture = world_.get<FrameCapture>();
  capture.attach([](const std::string& path, const Picture& picture) {
    return platform::writePng(path, picture.rgba, picture.width, picture.height);
  });
  world_.get<InputSystem>();
  // Until the sound card opens (after the first frame) the null output keeps time.
  world_.get<AudioManager>();

  if (!enterStartScene(world_, options_)) return kExitBadUsage;

  int frames = options_.frames;
  if (frames == 0) {
    if (!options_.screenshotFile.empty()) Debug::warning("--frames 0: no frame is drawn, so no screenshot is taken");
    return finish(kExitOk);
  }
  if (!options_.screenshotFile.empty() && frames < 0) {
    Debug::warning("--screenshot without --frames: taking it after 1 frame");
    frames = 1;
  }

  platform::FramePacer pacer;
  platform::FrameStats stats;
  renderer.setPassTiming(options_.passTimes);
  if (options_.passTimes) stats.setPassNames(platform::passNames());
  bool firstPresented = false;
  int exitCode = kExitOk;
  while (!events.closeRequested() && !world_.quitRequested()) {
    pacer.waitForNextFrame(world_.time().presentedFrameRate());
    const auto workStart = SteadyClock::now();
    events.poll();
    // Every frame advances the game by exactly one frame time, as in the headless runner: the
    // game's rules count frames (points per held frame), and a replay or a screenshot after N
    // frames must see the same run on any machine. The pacer keeps that in step with the clock;
    // a machine too slow for the rate plays slower rather than skipping.
    // A picture the game asked for last frame is taken of this one, at full resolution too.
    const bool capturing = capture.wantsFrame();
    pass.fullResolution =
        capturing || (!options_.screenshotFile.empty() && frames >= 0 && world_.time().frameCount + 1 >= frames);
    world_.stepFixed();
    if (capturing) {
      const int width = world_.screen().width, height = world_.screen().height;
      capture.frameDrawn({width, height, platform::readFramebuffer(width, height)});
    }
    const bool last = frames >= 0 && world_.time().frameCount >= frames;
    if (last && !options_.screenshotFile.empty()) {
      const int width = world_.screen().width, height = world_.screen().height;
      const auto pixels = platform::readFramebuffer(width, height);
      if (!platform::writePng(options_.screenshotFile, pixels, width, height)) {
        exitCode = kExitFailure;
      }
    }
    const auto swapStart = SteadyClock::now();
    window_->swapBuffers();
    pass.last.passes[std::size_t(platform::RenderPass::Present)] = millisecondsSince(swapStart);
    const double workMs = millisecondsSince(workStart);
    const int rate = world_.time().effectiveFrameRate();
    renderer.recordFrameTime(workMs, rate > 0 ? 1000.0 / rate : 0.0);
    if (!firstPresented) {
      firstPresented = true;
      char line[96];
      std::snprintf(line, sizeof line, "First frame presented %.1f ms after start", millisecondsSince(kProcessStart));
      Debug::log(line);
      record(stats, workMs, pass.last);
      // Probing the sound system can take a tenth of a second, so it waits until the player
      // already sees the game. Without a device the null output stays: the game runs silently.
      world_.get<AudioManager>().setOutput(std::make_unique<platform::SdlAudioOutput>());
    } else {
      record(stats, workMs, pass.last);
    }
    if (last) break;
  }
  pass.renderer = nullptr;
  if (options_.stats) std::printf("%s", stats.report(peakMemoryKilobytes()).c_str());
  Debug::log("Desktop run finished after " + std::to_string(world_.time().frameCount) + " frames");
  return finish(exitCode);
}

int DesktopSession::finish(int exitCode) {
  // As the headless runner does: the state of the last frame, or a failure if it cannot be written.
  if (!options_.dumpStateFile.empty() && !dumpState(world_, options_.dumpStateFile)) return kExitFailure;
  return exitCode;
}

}  // namespace

int runDesktop(const Options& options) {
  platform::SdlSession sdl;
  if (!sdl.ok()) {
    std::fprintf(stderr, "%s", platform::noDisplayMessage(sdl.error()).c_str());
    return kExitNoDisplay;
  }
  int exitCode = kExitNoDisplay;
  {
    platform::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.title = versionLine();
    std::string error;
    bool noDisplay = true;
    auto session = std::make_unique<DesktopSession>(options);
    auto prepared = std::async(std::launch::async, [&session] { return session->prepare(); });
    auto window = platform::DesktopWindow::open(windowOptions, error, &noDisplay);
    const bool ready = prepared.get();
    if (!window) {
      const std::string message = noDisplay ? platform::noDisplayMessage(error) : platform::windowFailedMessage(error);
      std::fprintf(stderr, "%s", message.c_str());
      exitCode = noDisplay ? kExitNoDisplay : kExitFailure;
    } else {
      exitCode = ready ? session->run(*window) : kExitBadUsage;
    }
  }
  return exitCode;
}

}  // namespace hp::app
