#pragma once
// Typed, cached access to the preference store, and the named catalogue of the typed store's
// keys. The game's own classes live in namespace hp, like the rest of game/; the menu kit's
// classes live in QuorvelStudio.
//
// Each value type has its own cache. An entry is filled at the first read (an absent key is
// stored with the caller's default then) and replaced by every write through this class;
// nothing refreshes it from the store afterwards, so code that shares a key with this class
// writes through it (the menu kit does so for the coin balance). Main thread only.
#include <cstdint>
#include <string>

namespace hp {

class ConfigurationDirector {
 public:
  ConfigurationDirector() = delete;

  static float GetFloat(const std::string& prefName, float defaultValue);
  static void SetFloat(const std::string& prefName, float newValue);
  static std::string GetString(const std::string& prefName, const std::string& defaultValue);
  static void SetString(const std::string& prefName, const std::string& newValue);
  static std::int32_t GetInt(const std::string& prefName, std::int32_t defaultValue);
  static void SetInt(const std::string& prefName, std::int32_t newValue);
  /// Any non-zero stored integer reads as true.
  static bool GetBool(const std::string& prefName, bool defaultValue);
  static void SetBool(const std::string& prefName, bool newValue);

  /// Forgets every cached value. The caches live for the process; only tests, which give each
  /// case a fresh store, call this.
  static void resetCachesForTesting();

  struct Audio {
    static constexpr float DefaultMasterVolume() { return 1.0f; }
    static constexpr float DefaultSFXVolume() { return 0.5f; }
    static constexpr float DefaultMusicVolume() { return 0.4f; }
    static float MasterVolume();
    static void SetMasterVolume(float value);
    static float SFXVolume();
    static void SetSFXVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
  };

  struct NetworkSettings {
    static constexpr std::int32_t DefaultPort() { return 12345; }
    static std::string GameName();
    static void SetGameName(const std::string& value);
    static std::int32_t Port();
    static void SetPort(std::int32_t value);
  };

  struct Player {
    static constexpr float DefaultHue() { return 62.0f; }
    static std::string Name();
    static void SetName(const std::string& value);
    /// The coin balance ("AAA_currency"); Money and Coins share the key and its cache entry.
    static std::int32_t Money();
    static void SetMoney(std::int32_t value);
    static std::int32_t Coins();
    static void SetCoins(std::int32_t value);
    static std::int32_t BestScore();
    static void SetBestScore(std::int32_t value);
    static float Hue();
    static void SetHue(float value);
    static bool HasSeenTutorial();
    static void SetHasSeenTutorial(bool value);
  };

  struct Unlocks {
    static bool Enabled();
    static void SetEnabled(bool value);
  };
};

}  // namespace hp
