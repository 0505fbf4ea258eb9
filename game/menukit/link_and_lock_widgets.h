#pragma once
// Small menu widgets of the game itself: a link button, the tracking marker, an unlock probe
// and a label that reads "Locked" while its button cannot be used.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class Button;
class Text;

/// Opens a web address (by default the privacy policy's, from the settings) when pressed.
class AAALink : public Component {
 public:
  AAALink();
  std::string _link;

  void Pressed();
};

/// Marks the object of the tracking consent; it has no behaviour of its own.
class AAATracking : public Component {};

/// Reads the unlock flag "AAA_" + `prefToCheck` whenever it is enabled.
class CheckIfUnlocked : public Component {
 public:
  std::string prefToCheck;
  /// The flag as last read (1 = unlocked).
  bool unlocked = false;

  void onEnable() override;
};

class ShowIfButtonLocked : public Component {
 public:
  Ref<Button> button;
  /// Found on its own object at the first frame.
  Ref<Text> textGo;

  void start() override;
  void update() override;
};

}  // namespace hp
