#pragma once
// The menu kit's seven on/off settings, stored as "AAA_" + name (1 = on) and mirrored in static
// flags that the rest of the game reads directly. The first use of the class (any flag read or
// operation) stores every missing setting with its default and loads the flags from the store.
#include <cstdint>
#include <string_view>

namespace QuorvelStudio {

enum class SettingsEnum : int {
  MUSIC = 0,
  SOUND = 1,
  NOTIFICATIONS = 2,
  TUTORIAL = 3,
  TRACKING = 4,
  PRIVICY = 5,
  QUALITY = 6,
};

class AAASettings {
 public:
  /// A flag reads like a bool; reading it is a use of the class and loads the settings first.
  class Flag {
   public:
    operator bool() const;  // NOLINT(google-explicit-constructor): reads as the flag itself

   private:
    friend class AAASettings;
    bool value_ = false;
  };

  AAASettings() = delete;

  static Flag music;
  static Flag sound;
  static Flag notifcations;
  static Flag tutorial;
  static Flag tracking;
  static Flag privicy;
  static Flag quality;

  static constexpr std::string_view MUSIC_STRING = "Music";
  static constexpr std::string_view SOUND_STRING = "Sound";
  static constexpr std::string_view NOTIFICATIONS_STRING = "Notifications";
  static constexpr std::string_view TUTORIAL_STRING = "Tutorial";
  static constexpr std::string_view TRACKING_STRING = "Tracking";
  static constexpr std::string_view PRIVICY_STRING = "Privicy";
  static constexpr std::string_view QUALITY_STRING = "Quality";

  /// The flag of `s`; false for a value outside the enumeration.
  static bool GetSettings(SettingsEnum s);
  /// Stores `value` for `s` and sets its flag to whether `value` is 1; ignores values of `s`
  /// outside the enumeration.
  static void UpdateSettings(SettingsEnum s, int value);
  /// Quality is applied where the camera is set up; this entry point changes nothing.
  static void SetQuality();

  /// Makes the next use load the settings from the store again. The flags live for the
  /// process; only tests, which give each case a fresh store, call this.
  static void resetForTesting();
  /// Loads the flags from the store now: the store was swapped for another (a replay rides the
  /// settings it was recorded with, and gives the save back afterwards).
  static void reload();

 private:
  static void ensureInitialised();
  static inline bool initialised_ = false;
};

}  // namespace QuorvelStudio
