#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace hp::synth {

namespace {

constexpr double kTau = 6.283185307179586;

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
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return float(std::sin(kTau * cycle));
    case Waveform::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle: return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Waveform::Saw: return float(2 * cycle - 1);
    case Waveform::Noise:
      noiseState = noiseState * 1664525u + 1013904223u;
      return float(noiseState >> 8) / float(1u << 23) - 1.0f;
  }
  return 0;
}

}  // namespace

std::shared_ptr<AudioClip> render(const SynthRecipe& recipe, int sampleRate) {
  if (sampleRate <= 0) {
    Debug::error("Synth recipe " + recipe.name + ": sample rate " + std::to_string(sampleRate) + " refused");
    return std::make_shared<AudioClip>(recipe.name, 44100, 1, std::vector<float>{});
  }
  float end = 0;
  std::vector<const SynthLayer*> usable;
  for (const auto& layer : recipe.layers) {
    if (!(layer.duration > 0) || !(layer.start >= 0)) {
      Debug::warning("Synth recipe " + recipe.name + ": a layer with start " + std::to_string(layer.start) +
                     " and duration " + std::to_string(layer.duration) + " is skipped");
      continue;
    }
    usable.push_back(&layer);
    end = std::max(end, layer.start + layer.duration);
  }
  std::vector<float> samples(std::size_t(std::llround(double(end) * sampleRate)), 0.0f);
  for (const SynthLayer* layer : usable) {
    const auto first = std::size_t(std::llround(double(layer->start) * sampleRate));
    const auto count = std::size_t(std::llround(double(layer->duration) * sampleRate));
    double phase = 0;
    std::uint32_t noiseState = layer->seed;
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
      const float t = float(double(i) / sampleRate);
      const float progress = t / layer->duration;
      const double hz = layer->startHz + (layer->endHz - layer->startHz) * progress;
      phase += hz / sampleRate;
      samples[first + i] +=
          waveAt(layer->wave, phase, noiseState) * layer->volume * envelopeAt(layer->envelope, t, layer->duration);
    }
  }
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak > 1.0f) {
    for (float& s : samples) s /= peak;
  }
  return std::make_shared<AudioClip>(recipe.name, sampleRate, 1, std::move(samples));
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
  SynthLayer l = tone(0, duration, volume, Waveform::Noise);
  l.seed = seed;
  l.envelope = {0.002f, 0.08f, 0.3f, 0.08f};
  return l;
}

}  // namespace hp::synth
