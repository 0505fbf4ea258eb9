#pragma once
// Every sound of the game, synthesised once at start-up on a worker thread, so the game need not
// wait for it: the ride loop, landings, the crash, buttons, trick cues, the game-over jingle and
// the music playlist. No sound files.
#include <memory>
#include <string>

namespace hp {
class AudioClip;
class World;
}  // namespace hp

namespace hp::content {

inline constexpr const char* kMusicPlaylist = "Music";

struct GameSounds {
  std::shared_ptr<const AudioClip> rideLoop;
  std::shared_ptr<const AudioClip> landing;
  std::shared_ptr<const AudioClip> heightBump;
  std::shared_ptr<const AudioClip> crash;
  std::shared_ptr<const AudioClip> streak;
  std::shared_ptr<const AudioClip> button;
  std::shared_ptr<const AudioClip> gameOver;
  std::shared_ptr<const AudioClip> good;
  std::shared_ptr<const AudioClip> wrong;
  std::shared_ptr<const AudioClip> buy;
  std::shared_ptr<const AudioClip> cash;
};

/// Makes the sounds (once per world), registers each clip as a resource under its name and the
/// music playlist with the world's audio manager.
const GameSounds& gameSounds(World& world);

/// Starts the music playlist unless it is already running (the music setting pauses it).
void ensureMusic(World& world);

/// A button's click, played through the world's mixer.
void playButtonClick(World& world);

}  // namespace hp::content
