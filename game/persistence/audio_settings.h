#pragma once
// The player's sound settings as the audio mix hears them: the master, music and effects
// volumes (0 to 1, kept in the typed store), the music switch (the playlists pause while it is
// off) and the sound switch, which silences every effect while it is off. Setting a volume
// stores it and applies it at once; SetMusicVolume applies everything again every frame, so a
// change made anywhere is heard within a frame.
namespace hp {

class AudioSettings {
 public:
  AudioSettings() = delete;

  /// A stored volume outside 0..1 (or not a number) reads as the nearest volume, or the default,
  /// with one warning per key.
  static float masterVolume();
  static float musicVolume();
  static float effectsVolume();
  static void setMasterVolume(float volume);
  static void setMusicVolume(float volume);
  static void setEffectsVolume(float volume);

  /// The effects group's volume as mixed: 0 while the sound setting is off.
  static float mixedEffectsVolume();
  /// Hands the volumes and switches to the current world's audio.
  static void apply();
};

}  // namespace hp
