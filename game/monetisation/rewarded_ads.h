#pragma once
// The rewarded videos of the menu kit's widgets: the default placement, shown for coins or to
// unlock an entry, and the counter-gated show of an unrewarded video. Payment goes through
// RewardedVideos (one video at a time, paid once, never lost with its screen).
#include <string>

namespace hp {

class RewardedAds {
 public:
  RewardedAds() = delete;

  /// Passes without a video the counter-gated show lets go by before it shows one.
  static inline int numberBeforeAds = 4;

  /// Shows the default placement when a video is ready; a video watched to the end adds
  /// `coins`. Nothing happens (but a log line) when no video is ready.
  static void ShowWatchAdvertForCoins(int coins);
  /// The same, storing 1 under `prefName` (and naming it under "JustUnlocked") for a video
  /// watched to the end. A name that is one of the game's own keys is refused with an error.
  static void ShowWatchAdvertForUnlock(const std::string& prefName);
  /// Logs "unlocling " and the key and stores 1 under it; refuses the game's own keys.
  static void UnlockPref(const std::string& pref);
  /// Counts a pass on the shared "Ads" counter; shows the default placement (and resets the
  /// counter) once `numberBeforeAds` passes went by with a video ready. True when it showed.
  static bool ShowAdvert();

  /// The default placement has a video ready and none is on its way.
  static bool videoReady();
};

}  // namespace hp
