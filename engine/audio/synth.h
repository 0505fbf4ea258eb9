#pragma once
// Sounds made in code at start-up from short recipes: layered tones, noise bursts and pitch
// sweeps, each shaped by an attack-decay-sustain-release envelope. No sound files needed.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace hp {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  /// Level held after the decay, 0..1.
  float sustain = 0.7f;
  /// Fade at the end of the layer's duration.
  float release = 0.05f;
};

struct SynthLayer {
  Waveform wave = Waveform::Sine;
  /// Pitch at the start and at the end (equal for a steady tone); ignored by noise.
  float startHz = 440;
  float endHz = 440;
  /// Seconds from the clip's start, and the length including the release.
  float start = 0;
  float duration = 0.2f;
  float volume = 0.5f;
  Envelope envelope;
  /// Noise generator seed, so every build of a recipe is the same sound.
  std::uint32_t seed = 1;
};

struct SynthRecipe {
  std::string name;
  std::vector<SynthLayer> layers;
};

namespace synth {
/// Mixes the layers into a mono clip long enough for the last one; peaks above 1 are scaled
/// down to fit. Layers with no length or a negative start are skipped with a warning.
std::shared_ptr<AudioClip> render(const SynthRecipe& recipe, int sampleRate = 44100);

/// The same clips, each recipe at its sample rate, returned at once as pending clips (their
/// lengths known, silent until filled) while one worker thread mixes them in order; `done` is
/// ready once all have their samples. Warnings are logged before this returns. Dropping `done`
/// waits for the worker.
struct Background {
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::future<void> done;
};
Background renderInBackground(const std::vector<std::pair<SynthRecipe, int>>& recipes);

/// One-layer shorthands.
SynthLayer tone(float hz, float duration, float volume = 0.5f, Waveform wave = Waveform::Sine);
SynthLayer sweep(float fromHz, float toHz, float duration, float volume = 0.5f, Waveform wave = Waveform::Sine);
SynthLayer noise(float duration, float volume = 0.4f, std::uint32_t seed = 1);
}  // namespace synth

}  // namespace hp
