// bench-links: engine_particles engine_render engine_anim engine_audio engine_core
// Per-frame cost of the presentation model: landing effects at their particle bound, gathering
// a place's renderers for the renderer, animated riders and crowd, and mixing a frame of audio.
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/synth.h"
#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/particles/particle_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"

namespace {

// A rate of 2000 a second over a life of 2 seconds asks for 4000 particles per system, eight times
// the 500 allowed, so each of the twenty systems is held at its cap rather than at its emission
// rate.
void BM_TwentyEffectsAtTheirBound(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  for (int i = 0; i < 20; ++i) {
    auto& ps = world.activeScene().createObject("Landing" + std::to_string(i)).addComponent<hp::ParticleSystem>();
    ps.maxParticles = 500;
    ps.rateOverTime = 2000;
    ps.startLifetime = 2;
    ps.gravityModifier = 1;
    ps.colorOverLifetime = hp::ColorGradient::fade(hp::Color::white(), hp::Color::clear());
  }
  // Filling 500 places at 2000 a second takes a quarter of a second. Doing it before the loop
  // keeps the cheaper, half-empty frames out of the measurement.
  world.stepFrames(60);
  std::vector<hp::ParticleBillboard> drawn;
  for (auto _ : state) {
    world.step(1.0 / 60);
    // Clearing keeps the vector's capacity, so the timed frames don't pay for growing it again.
    drawn.clear();
    world.get<hp::ParticleRegistry>().collectBillboards(drawn);
    benchmark::DoNotOptimize(drawn.data());
  }
  // Counts the cap, 20 * 500 = 10,000 particles a frame, not the size of the drawn list. Keep it
  // in step with the setup above.
  state.SetItemsProcessed(state.iterations() * 20 * 500);
}
BENCHMARK(BM_TwentyEffectsAtTheirBound)->Unit(benchmark::kMicrosecond);

void BM_GatherThousandRenderers(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  world.activeScene().createObject("Camera").addComponent<hp::Camera>();
  // One mesh and one material are shared by all thousand renderers, so the scene has many items
  // but little variety.
  auto mesh = hp::meshes::box();
  auto material = std::make_shared<hp::Material>("Concrete", hp::Color(0.6f, 0.6f, 0.6f));
  for (int i = 0; i < 1000; ++i) {
    world.activeScene().createObject("Prop").addComponent<hp::MeshRenderer>(mesh, material);
  }
  // Declared outside the loop so that one frame object, with whatever storage it holds, is reused
  // by each gather.
  hp::RenderFrame frame;
  for (auto _ : state) {
    world.get<hp::RenderRegistry>().gather(frame);
    benchmark::DoNotOptimize(frame.items.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_GatherThousandRenderers)->Unit(benchmark::kMicrosecond);

void BM_FiftyAnimatedBodies(benchmark::State& state) {
  hp::Debug::setConsoleEnabled(false);
  hp::World world;
  auto clip = std::make_shared<hp::AnimationClip>("Cheer");
  for (int j = 0; j < 15; ++j) {
    // The joint names J0 to J14 are the link between clip and bodies: the child objects created
    // below must carry the same names as the keyed joints.
    const std::string joint = "J" + std::to_string(j);
    // The keys at 0 and 1 are equal, so the pose ends where it began.
    clip->rotationKey(joint, 0, hp::Vec3(0))
        .rotationKey(joint, 0.5f, hp::Vec3(40, 10, 0))
        .rotationKey(joint, 1, hp::Vec3(0));
  }
  auto controller = std::make_shared<hp::AnimatorController>("Crowd");
  controller->state("Cheer", clip);
  for (int b = 0; b < 50; ++b) {
    hp::GameObject& body = world.activeScene().createObject("Spectator");
    for (int j = 0; j < 15; ++j) world.activeScene().createObject("J" + std::to_string(j), &body.transform());
    body.addComponent<hp::Animator>(controller);
  }
  // Steps the whole world, so the figure includes the rest of the frame as well as the 50 * 15 =
  // 750 joints.
  for (auto _ : state) world.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 50 * 15);
}
BENCHMARK(BM_FiftyAnimatedBodies)->Unit(benchmark::kMicrosecond);

void BM_MixSixteenVoices(benchmark::State& state) {
  hp::AudioMixer mixer(44100);
  // The clip is rendered at 22050 and the mixer runs at 44100, so the rates differ by a factor of
  // two.
  auto clip = hp::synth::render({"Loop", {hp::synth::tone(220, 2)}}, 22050);
  for (int i = 0; i < 16; ++i) mixer.play(clip, {0.5f, 1.0f + 0.05f * float(i), true, false});
  // Two floats for each of the 1024 sample frames mixed per call, about 23 ms of sound at 44100.
  std::vector<float> out(2 * 1024);
  for (auto _ : state) {
    mixer.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixSixteenVoices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
