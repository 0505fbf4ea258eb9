// bench-links: platform_window platform_gl platform_text platform_timing display_test_scenes engine
// One frame of the display test scene at 1280x720 as the desktop loop makes it: the world's
// frame, drawing, and presenting. Needs a display: run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1 to measure Mesa's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "platform/gl/renderer.h"
#include "platform/text/font_face.h"
#include "platform/timing/frame_stats.h"
#include "platform/window/desktop_window.h"
#include "tests/display/display_test_scene.h"

namespace {

void BM_DisplayTestFrame(benchmark::State& state) {
  // Argument 1 picks the full scene and 0 the low one; both are registered at the end of the file.
  const bool quality = state.range(0) != 0;
  hp::Debug::setConsoleLevel(hp::LogLevel::Warning);
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    state.SkipWithError("SDL did not start");
    return;
  }
  std::string error;
  auto window = hp::platform::DesktopWindow::open({}, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    SDL_Quit();
    return;
  }
  {
    // The world, fonts and renderer live in this inner block so that they are destroyed before the
    // window is reset and SDL is shut down. Moving them out would reverse that order.
    hp::World world(1);
    hp::platform::FontLibrary fonts;
    fonts.load();
    // Installed before the scene is loaded, so text measuring is already in place when the scene
    // is built.
    hp::platform::Renderer::installTextMeasure(world, fonts);
    // The world's screen takes the window's size in pixels, and the same numbers are passed to
    // render below, so layout and drawing agree.
    world.screen().width = window->pixelWidth();
    world.screen().height = window->pixelHeight();
    hp::platform::Renderer renderer(fonts);
    hp::test::registerDisplayTestScenes(world);
    world.sceneManager().loadSceneImmediately(quality ? hp::test::kDisplayTestScene : hp::test::kDisplayTestLowScene);
    std::vector<double> times;
    hp::platform::DrawStats drawn;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      SDL_PumpEvents();
      world.step(1.0 / 60.0);
      drawn = renderer.render(world, world.screen().width, world.screen().height);
      window->swapBuffers();
      // Each frame is timed by hand because percentiles need the single durations, while the
      // benchmark's own clock gives only totals over the loop.
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const auto summary = hp::platform::summarizeFrameTimes(times);
    state.counters["p50_ms"] = summary.p50;
    state.counters["p95_ms"] = summary.p95;
    state.counters["p99_ms"] = summary.p99;
    // drawn is overwritten in each iteration, so these two counters describe the last frame and
    // are not averages.
    state.counters["triangles"] = double(drawn.triangles);
    state.counters["draw_calls"] = double(drawn.drawCalls);
  }
  window.reset();
  SDL_Quit();
}
// The fixed count gives the percentiles 600 samples, which leaves about six frames above the p99.
BENCHMARK(BM_DisplayTestFrame)->ArgName("quality")->Arg(1)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
