#pragma once
// The keys of a run, on every build (the desktop, touch builds with a keyboard, a phone's back
// button, a gamepad), as the player has them bound: pause (Escape, a pad's start) pauses and
// resumes; on the pause panel and once the run is over, main menu (M, a pad's east or back)
// leaves; once the run is over, ride again (R, a pad's start or south) rides again at once, even
// before the game-over panel is up, and watch replay (V, a pad's north) watches it again. Ride
// again also works from the pause panel, by the bindings that mean nothing else there (R). A pad
// unplugged mid-run pauses it, as consoles do.
#include "engine/core/component.h"

namespace hp {

class ControlSettings;
class XPGameManager;

class RunKeys : public Component {
 public:
  void update() override;

 private:
  void pauseWhenAPadGoes(XPGameManager& game, const ControlSettings& keys);
  /// Pads plugged in when last looked; -1 before the first frame.
  int padsSeen_ = -1;
};

}  // namespace hp
