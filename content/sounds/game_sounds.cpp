/*
 * Makes the game's effects and two music tracks from synthesiser recipes. The first request for
 * the sounds lists a recipe beside the slot its clip belongs in, hands the recipes to a background
 * mixer, fills the slots at once and stores the set in the world's resources, where later requests
 * find it. Starting the music and playing a click both go through that request, so either may come
 * first.
 */
#include "content/sounds/game_sounds.h"

#include <array>
#include <cmath>
#include <future>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"

namespace hp::content {

namespace {

constexpr int kEffectRate = 44100;
// Half the effects' rate halves the mixing: 16 seconds take 352,800 samples instead of 705,600.
constexpr int kMusicRate = 22050;

// Leaves the seed at its default, so noise that needs its own sets it on the result. Noise layers
// pass 0 for both pitches.
SynthLayer layer(Waveform wave, float from, float to, float start, float duration, float volume,
                 Envelope envelope = {}) {
  SynthLayer l;
  l.wave = wave;
  l.startHz = from;
  l.endHz = to;
  l.start = start;
  l.duration = duration;
  l.volume = volume;
  l.envelope = envelope;
  return l;
}

// The zero sustain lets the note die away over its decay, however long the layer is; held() keeps
// full level between two very short ramps.
Envelope pluck(float decay) { return {0.003f, decay, 0.0f, 0.02f}; }
Envelope held() { return {0.002f, 0.01f, 1.0f, 0.002f}; }

using Recipe = std::pair<SynthRecipe, int>;  // with its sample rate

Recipe make(const std::string& name, std::vector<SynthLayer> layers, int rate = kEffectRate) {
  return {SynthRecipe{name, std::move(layers)}, rate};
}

Recipe rideLoop() {
  // Two seconds that loop cleanly: whole numbers of cycles and steady noise.
  std::vector<SynthLayer> layers = {
      layer(Waveform::Triangle, 55, 55, 0, 2.0f, 0.18f, held()),
      layer(Waveform::Sine, 110, 110, 0, 2.0f, 0.08f, held()),
      layer(Waveform::Noise, 0, 0, 0, 2.0f, 0.06f, held()),
  };
  // Seeds the noise, which must therefore stay last in the list. The tones above make 55 x 2 = 110
  // and 110 x 2 = 220 cycles; a new pitch or length must keep these products whole, or the seam
  // clicks.
  layers.back().seed = 11;
  return make("RideLoop", layers);
}

// Twelve semitones double the pitch: 0 gives 440 Hz, -12 gives 220 and 3 gives about 523.
float noteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f); }

/// One 16-second loop at 120 beats a minute: kick, snare, hats, a bass line and an arpeggio
/// over a four-chord progression.
Recipe musicTrack(const std::string& name, const std::array<int, 4>& roots, bool minor, std::uint32_t seed) {
  constexpr float beat = 0.5f;
  std::vector<SynthLayer> layers;
  for (int bar = 0; bar < 8; ++bar) {
    // Eight bars go through the four roots twice.
    const int root = roots[std::size_t(bar % 4)];
    // The one flag sets the third of all four chords. A root of 0 gives 0, 4, 7 in major and 0, 3,
    // 7 in minor.
    const int third = minor ? 3 : 4;
    const int chord[3] = {root, root + third, root + 7};
    for (int b = 0; b < 4; ++b) {
      // Beats count on across bars: bar 7, beat 3 is beat 31, at 15.5 seconds, so its last note,
      // at 15.75 for 0.2, ends inside the 16.
      const float t = float(bar * 4 + b) * beat;
      layers.push_back(layer(Waveform::Sine, 130, 42, t, 0.16f, 0.55f, pluck(0.14f)));
      auto hat = layer(Waveform::Noise, 0, 0, t + beat / 2, 0.04f, 0.12f, pluck(0.03f));
      // A new seed for each beat keeps the hats from being copies of one another. The offsets run
      // from 0 to 31, so the snare's extra 100 keeps its seeds apart from these.
      hat.seed = seed + std::uint32_t(bar * 4 + b);
      layers.push_back(hat);
      // Counting from zero, the odd beats are the second and fourth of the bar.
      if (b % 2 == 1) {
        auto snare = layer(Waveform::Noise, 0, 0, t, 0.14f, 0.22f, pluck(0.1f));
        snare.seed = seed + 100 + std::uint32_t(bar * 4 + b);
        layers.push_back(snare);
        layers.push_back(layer(Waveform::Triangle, 190, 160, t, 0.08f, 0.15f, pluck(0.06f)));
      }
      // Two octaves below the chord: root 0 plays at 110 Hz.
      layers.push_back(layer(Waveform::Saw, noteHz(root - 24), noteHz(root - 24), t, 0.42f, 0.16f, pluck(0.35f)));
      for (int eighth = 0; eighth < 2; ++eighth) {
        // The four-step figure takes two beats, so it plays twice a bar. Step 3 wraps to the root
        // and goes up an octave: root 0 in major gives 0, 4, 7, 12.
        const int step = (b * 2 + eighth) % 4;
        const int note = chord[step % 3] + (step == 3 ? 12 : 0);
        layers.push_back(
            layer(Waveform::Square, noteHz(note), noteHz(note), t + eighth * beat / 2, 0.2f, 0.07f, pluck(0.16f)));
      }
    }
  }
  return make(name, layers, kMusicRate);
}

// Every clip of `s` with its recipe, the effects first: the music is wanted last, once a scene runs.
std::vector<std::pair<std::shared_ptr<const AudioClip>*, Recipe>> recipes(GameSounds& s) {
  // The list points at the fields of `s`, which must stay where it is until the clips have been
  // written through it.
  std::vector<std::pair<std::shared_ptr<const AudioClip>*, Recipe>> r;
  r.emplace_back(&s.rideLoop, rideLoop());
  r.emplace_back(&s.landing, make("Landing", {layer(Waveform::Sine, 140, 45, 0, 0.28f, 0.9f, pluck(0.24f)),
                                              layer(Waveform::Noise, 0, 0, 0, 0.09f, 0.35f, pluck(0.07f))}));
  r.emplace_back(&s.heightBump,
                 make("HeightBump", {layer(Waveform::Square, 300, 950, 0, 0.32f, 0.25f, pluck(0.3f)),
                                     layer(Waveform::Sine, 1175, 1175, 0.12f, 0.35f, 0.3f, pluck(0.3f)),
                                     layer(Waveform::Sine, 1568, 1568, 0.2f, 0.4f, 0.25f, pluck(0.35f))}));
  r.emplace_back(&s.crash, make("Crash", {layer(Waveform::Noise, 0, 0, 0, 0.7f, 0.7f, pluck(0.6f)),
                                          layer(Waveform::Saw, 220, 38, 0, 0.55f, 0.45f, pluck(0.5f)),
                                          layer(Waveform::Square, 820, 700, 0.05f, 0.08f, 0.15f, pluck(0.06f)),
                                          layer(Waveform::Square, 1240, 1100, 0.16f, 0.07f, 0.12f, pluck(0.05f)),
                                          layer(Waveform::Square, 960, 900, 0.3f, 0.06f, 0.1f, pluck(0.05f))}));
  r.emplace_back(&s.streak, make("Streak", {layer(Waveform::Sine, 1568, 1568, 0, 0.25f, 0.4f, pluck(0.22f)),
                                            layer(Waveform::Sine, 2093, 2093, 0.06f, 0.3f, 0.35f, pluck(0.25f))}));
  r.emplace_back(&s.button, make("Button", {layer(Waveform::Triangle, 880, 880, 0, 0.05f, 0.4f, pluck(0.04f)),
                                            layer(Waveform::Triangle, 1320, 1320, 0.03f, 0.05f, 0.3f, pluck(0.04f))}));
  // Semitones 3, 7, 10 and 15 climb a major chord from about 523 Hz to its octave, 1047, and the
  // last note rings longest.
  r.emplace_back(
      &s.gameOver,
      make("GameOver", {layer(Waveform::Triangle, noteHz(3), noteHz(3), 0.0f, 0.2f, 0.4f, pluck(0.18f)),
                        layer(Waveform::Triangle, noteHz(7), noteHz(7), 0.15f, 0.2f, 0.4f, pluck(0.18f)),
                        layer(Waveform::Triangle, noteHz(10), noteHz(10), 0.3f, 0.2f, 0.4f, pluck(0.18f)),
                        layer(Waveform::Triangle, noteHz(15), noteHz(15), 0.45f, 0.6f, 0.45f, pluck(0.5f))}));
  r.emplace_back(&s.good, make("Good", {layer(Waveform::Sine, 988, 988, 0, 0.12f, 0.4f, pluck(0.1f)),
                                        layer(Waveform::Sine, 1319, 1319, 0.08f, 0.2f, 0.4f, pluck(0.18f))}));
  r.emplace_back(&s.wrong, make("Wrong", {layer(Waveform::Square, 180, 140, 0, 0.3f, 0.25f, pluck(0.28f))}));
  // Coins: two bright pings, the second a fifth up; the till adds a rattle of small coins.
  r.emplace_back(&s.buy, make("Buy", {layer(Waveform::Square, 1319, 1319, 0, 0.07f, 0.18f, pluck(0.06f)),
                                      layer(Waveform::Sine, 1976, 1976, 0.07f, 0.3f, 0.4f, pluck(0.28f)),
                                      layer(Waveform::Sine, 2637, 2637, 0.12f, 0.25f, 0.2f, pluck(0.22f))}));
  r.emplace_back(&s.cash, make("Cash", {layer(Waveform::Sine, 2349, 2349, 0, 0.05f, 0.3f, pluck(0.04f)),
                                        layer(Waveform::Sine, 2793, 2793, 0.05f, 0.05f, 0.3f, pluck(0.04f)),
                                        layer(Waveform::Sine, 3136, 3136, 0.1f, 0.12f, 0.3f, pluck(0.1f))}));
  return r;
}

}  // namespace

const GameSounds& gameSounds(World& world) {
  struct Made : GameSounds {
    std::shared_ptr<const AudioClip> streetSession, nightRamp;
    // Mixing takes tens of milliseconds, so it happens on a worker thread while the game starts;
    // the clips play as silence until then. Dropping this waits for the worker.
    std::future<void> mixed;
  };
  // Building again would mix everything a second time and add the playlist twice.
  if (auto made = world.resources().load<Made>("GameSounds")) return *made;
  // On the heap from the start, so the slot addresses taken next stay good once the resources
  // share it.
  auto made = std::make_shared<Made>();
  auto wanted = recipes(*made);
  wanted.emplace_back(&made->streetSession, musicTrack("Street Session", {0, -4, 3, -2}, false, 500));
  wanted.emplace_back(&made->nightRamp, musicTrack("Night Ramp", {-3, -7, 0, -5}, true, 900));
  std::vector<Recipe> list;
  for (const auto& [slot, recipe] : wanted) list.push_back(recipe);
  synth::Background mixing = synth::renderInBackground(list);
  // Clips come back in the order of the recipes, so index i pairs a clip with its slot. This need
  // not wait for the mixing.
  for (std::size_t i = 0; i < wanted.size(); ++i) *wanted[i].first = mixing.clips[i];
  // Kept with the clips; left in the local, it would make this function wait for the worker on
  // return.
  made->mixed = std::move(mixing.done);
  // Only the effects are registered by name; the two tracks are reached through the playlist.
  for (const auto& clip : {made->rideLoop, made->landing, made->heightBump, made->crash, made->streak, made->button,
                           made->gameOver, made->good, made->wrong, made->buy, made->cash}) {
    world.resources().add<AudioClip>(clip->name(), std::const_pointer_cast<AudioClip>(clip));
  }
  Playlist music;
  music.name = kMusicPlaylist;
  music.tracks = {made->streetSession, made->nightRamp};
  music.volume = 0.5f;
  world.get<AudioManager>().addPlaylist(std::move(music));
  // The resources' share keeps the set alive after the local one goes, which the returned
  // reference relies on.
  world.resources().add<Made>("GameSounds", made);
  return *made;
}

void ensureMusic(World& world) {
  // Comes first because it registers the playlist that is looked up by name below.
  gameSounds(world);
  AudioManager& audio = world.get<AudioManager>();
  // Every scene calls this, so a playlist already running is left to play on instead of starting
  // over.
  if (!audio.isPlaylistActive(kMusicPlaylist)) audio.playPlaylist(kMusicPlaylist);
}

void playButtonClick(World& world) {
  // The first call builds the whole set, and a click that comes before its mixing is done is
  // silent.
  const GameSounds& sounds = gameSounds(world);
  world.get<AudioManager>().mixer().play(sounds.button, VoiceSettings{});
}

}  // namespace hp::content
