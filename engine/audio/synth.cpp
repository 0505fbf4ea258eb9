/*
 * Builds mono clips from recipes in two steps: planning checks the layers and fixes the length,
 * then mixing sums each layer's wave times volume times envelope. Rendering does both at once,
 * while the background version plans on the calling thread and leaves the mixing to a worker that
 * fills pending clips. The worker uses its own copy of each plan, so the caller's recipes may go
 * away.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/core/debug.h"

namespace hp::synth {

namespace {

constexpr double kTau = 6.283185307179586;

// Rises from 0 to 1 over the attack, falls to sustain over the decay, then holds. With attack 0.1,
// decay 0.1 and sustain 0.5, time 0.15 gives 0.75. The release multiplies whatever stage is
// current, so a layer too short to reach its sustain still fades out towards its end.
float envelopeAt(const Envelope& e, float t, float duration) {
  float level = e.sustain;
  if (t < e.attack) {
    level = e.attack > 0 ? t / e.attack : 1.0f;
  } else if (t < e.attack + e.decay) {
    level = 1.0f - (1.0f - e.sustain) * (e.decay > 0 ? (t - e.attack) / e.decay : 1.0f);
  }
  const float releaseStart = duration - std::max(e.release, 0.0f);
  if (t > releaseStart && e.release > 0) level *= std::max(0.0f, (duration - t) / e.release);
  return level;
}

float waveAt(Waveform wave, double phase, std::uint32_t& noiseState) {
  // Only the fraction of the phase matters, with 1 being a full cycle. The triangle starts at -1,
  // crosses 0 at 0.25 and peaks at 0.5.
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return float(std::sin(kTau * cycle));
    case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Waveform::Saw: return float(2 * cycle - 1);
    case Waveform::Noise:
      // Unsigned overflow wraps by definition, so a seed gives the same sequence everywhere. The
      // top 24 bits divided by 2^23, less 1, land from -1 up to just below 1.
      noiseState = noiseState * 1664525u + 1013904223u;
      return float(noiseState >> 8) / float(1u << 23) - 1.0f;
  }
  return 0;
}

// The layers worth mixing and the clip's length in samples; a bad rate or layer gets its line here,
// on the caller's thread.
struct Plan {
  std::vector<SynthLayer> layers;
  std::size_t length = 0;
};

Plan plan(const SynthRecipe& recipe, int sampleRate) {
  Plan p;
  float end = 0;
  for (const auto& layer : recipe.layers) {
    // Written as negated comparisons so that NaN is skipped as well.
    if (!(layer.duration > 0) || !(layer.start >= 0)) {
      Debug::warning("Synth recipe " + recipe.name + ": a layer with start " + std::to_string(layer.start) +
                     " and duration " + std::to_string(layer.duration) + " is skipped");
      continue;
    }
    p.layers.push_back(layer);
    end = std::max(end, layer.start + layer.duration);
  }
  // Rounded, not truncated: 0.7 as a float is slightly low and gives 30869.9995 at 44100 Hz, which
  // should count as 30870.
  p.length = std::size_t(std::llround(double(end) * sampleRate));
  return p;
}

std::vector<float> mix(const Plan& p, int sampleRate) {
  std::vector<float> samples(p.length, 0.0f);
  for (const SynthLayer& layer : p.layers) {
    const auto first = std::size_t(std::llround(double(layer.start) * sampleRate));
    const auto count = std::size_t(std::llround(double(layer.duration) * sampleRate));
    double phase = 0;
    std::uint32_t noiseState = layer.seed;
    // Start and duration are rounded separately and can overrun the clip by a sample. At rate 10,
    // a start and duration of 0.25 each round to 3, yet the length is 5.
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const float t = float(double(i) / sampleRate);
      const float progress = t / layer.duration;
      const double hz = layer.startHz + (layer.endHz - layer.startHz) * progress;
      // Phase is summed step by step so a sweep stays continuous as its pitch changes; computing
      // it from the current pitch times t would bend the sweep wrongly.
      phase += hz / sampleRate;
      samples[first + i] +=
          waveAt(layer.wave, phase, noiseState) * layer.volume * envelopeAt(layer.envelope, t, layer.duration);
    }
  }
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // The whole clip is scaled by one factor, which keeps the layers' balance: with a peak of 1.6, a
  // sample of 0.8 becomes 0.5. Quieter clips are not raised.
  if (peak > 1.0f) {
    for (float& s : samples) s /= peak;
  }
  return samples;
}

bool rateRefused(const SynthRecipe& recipe, int sampleRate) {
  if (sampleRate > 0) return false;
  Debug::error("Synth recipe " + recipe.name + ": sample rate " + std::to_string(sampleRate) + " refused");
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> render(const SynthRecipe& recipe, int sampleRate) {
  // The empty clip gets a valid rate, since passing on the refused one would log a second error
  // from AudioClip.
  if (rateRefused(recipe, sampleRate)) return std::make_shared<AudioClip>(recipe.name, 44100, 1, std::vector<float>{});
  return std::make_shared<AudioClip>(recipe.name, sampleRate, 1, mix(plan(recipe, sampleRate), sampleRate));
}

Background renderInBackground(const std::vector<std::pair<SynthRecipe, int>>& recipes) {
  Background out;
  std::vector<std::pair<std::shared_ptr<AudioClip>, Plan>> jobs;
  for (const auto& [recipe, rate] : recipes) {
    if (rateRefused(recipe, rate)) {
      // An empty clip holds the place, so clips stay in step with the recipes by index.
      out.clips.push_back(std::make_shared<AudioClip>(recipe.name, 44100, 1, std::vector<float>{}));
      continue;
    }
    Plan p = plan(recipe, rate);
    // The length is read before the plan is moved into the job. Both the clip and its samples take
    // their size from this plan, so fill has nothing to cut or pad.
    out.clips.push_back(AudioClip::pending(recipe.name, rate, 1, p.length));
    jobs.emplace_back(out.clips.back(), std::move(p));
  }
  // The job holds the clips, so it may finish after everyone else has let go of them.
  out.done = std::async(std::launch::async, [jobs = std::move(jobs)] {
    for (const auto& [clip, p] : jobs) clip->fill(mix(p, clip->sampleRate()));
  });
  return out;
}

SynthLayer tone(float hz, float duration, float volume, Waveform wave) {
  SynthLayer l;
  l.wave = wave;
  l.startHz = l.endHz = hz;
  l.duration = duration;
  l.volume = volume;
  return l;
}

SynthLayer sweep(float fromHz, float toHz, float duration, float volume, Waveform wave) {
  SynthLayer l = tone(fromHz, duration, volume, wave);
  l.endHz = toHz;
  return l;
}

SynthLayer noise(float duration, float volume, std::uint32_t seed) {
  // With 0 Hz the phase stays at 0, which is fine as noise draws on its seed alone.
  SynthLayer l = tone(0, duration, volume, Waveform::Noise);
  l.seed = seed;
  l.envelope = {0.002f, 0.08f, 0.3f, 0.08f};
  return l;
}

}  // namespace hp::synth
