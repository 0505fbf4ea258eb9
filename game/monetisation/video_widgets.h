#pragma once
// Menu widgets that trade a rewarded video for something: an entry unlocked by watching one,
// and coins for watching one. (The "Locked" label of a button is the menu kit's
// ShowIfButtonLocked.)
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class Button;

/// Gates a level button behind a flag stored under the entry's own object name (no prefix);
/// its video button unlocks the entry by a rewarded video. The video button shows while the
/// entry is locked and a video is ready. An object name that is one of the game's own keys is
/// refused with an error, and the entry stays locked.
class LockedItem : public Component {
 public:
  /// The unlock key: the name of the entry's object.
  std::string lockedName;
  bool unlocked = false;
  /// Unlocked from the start (stored as such on creation).
  bool unlockedAtStart = false;
  /// The watch-a-video button.
  Ref<Button> buyButton;
  /// The button that starts the level.
  Ref<Button> levelButton;
  /// A video can be offered now (locked, and one is ready).
  bool canShowVid = false;
  /// This entry is the one the last video unlocked, seen for the first time since.
  bool justUnlocked = false;

  void awake() override;
  void update() override;
  /// The video button's press.
  void PlayVID();

 private:
  bool keyRefused_ = false;
};

/// Offers `coins` for a rewarded video.
class UnlockForCash : public Component {
 public:
  std::int32_t coins = 0;
  void PlayVID();
};

}  // namespace hp
