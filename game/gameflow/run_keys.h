#pragma once
// The keys of a run, on every build (the desktop, touch builds with a keyboard, a phone's back
// button, a gamepad), as the player has them bound: pause (Escape, a pad's start) pauses and
// resumes; on the pause panel and once the run is over, main menu (M, a pad's east or back)
// leaves; once the run is over, ride again (R, a pad's start or south) rides again at once, even
// before the game-over panel is up, and watch replay (V, a pad's north) watches it again.
#include "engine/core/component.h"

namespace hp {

class RunKeys : public Component {
 public:
  void update() override;
};

}  // namespace hp
