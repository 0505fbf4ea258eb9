#pragma once
// The world's audio: the mixer, the output it plays through, master and group volumes, and
// music playlists. Playlists can all be paused and resumed at once; both calls are cheap and
// idempotent, so settings code may call them every frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/system.h"

namespace hp {

class AudioListener;
class AudioSource;
class World;

struct Playlist {
  std::string name;
  std::vector<std::shared_ptr<const AudioClip>> tracks;
  bool shuffle = false;
  /// Start over after the last track; otherwise the playlist stops there.
  bool loop = true;
  float volume = 1;
};

class AudioManager : public System {
 public:
  explicit AudioManager(World& world);
  ~AudioManager() override;

  static AudioManager& current();

  AudioMixer& mixer() { return mixer_; }
  /// Replaces the output (null: the null output). An output that fails to open is a warning
  /// and the null output takes its place.
  void setOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput& output() { return *output_; }
  /// Whether a null output (no device, or none yet) still mixes what it does not play; the
  /// game's runners turn this off, tests that listen to the null output keep it on.
  void setMixWithoutDevice(bool mix);

  void setMasterVolume(float volume) { mixer_.setMasterVolume(volume); }
  float masterVolume() const { return mixer_.masterVolume(); }
  void setGroupVolumes(float music, float effects) { mixer_.setGroupVolumes(music, effects); }

  /// Adds or replaces a playlist by name.
  void addPlaylist(Playlist playlist);
  /// Starts the named playlist from its first track (a fresh order when shuffled). Unknown or
  /// empty playlists are a warning. Started while playlists are paused, it starts paused.
  bool playPlaylist(const std::string& name);
  void stopPlaylist(const std::string& name);
  void stopPlaylists();
  /// Skips to the next track of the named playlist (empty: every playing playlist).
  void nextTrack(const std::string& name = {});
  void pausePlaylists();
  void resumePlaylists();
  bool playlistsPaused() const { return paused_; }
  /// Started and not stopped (true also while paused).
  bool isPlaylistActive(const std::string& name) const;
  /// The name of the clip the playlist is on; empty when it is not active.
  std::string currentTrack(const std::string& name) const;

  AudioListener* listener() const;

  void onPhase(FramePhase phase) override;

  void add(AudioSource& source);
  void remove(AudioSource& source);
  void add(AudioListener& listener);
  void remove(AudioListener& listener);

 private:
  struct Running {
    Playlist playlist;
    bool active = false;
    std::vector<std::size_t> order;
    std::size_t position = 0;
    VoiceId voice = 0;
  };
  Running* find(const std::string& name);
  const Running* find(const std::string& name) const;
  void startTrack(Running& r);
  void advance(Running& r);
  void reshuffle(Running& r);

  World& world_;
  AudioMixer mixer_;
  std::unique_ptr<AudioOutput> output_;
  bool mixWithoutDevice_ = true;
  std::vector<Running> playlists_;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  Rng shuffleRng_{0x5u};
  bool paused_ = false;
};

}  // namespace hp
