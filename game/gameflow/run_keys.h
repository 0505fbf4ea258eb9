#pragma once
// The keys of a run, on every build (the desktop, touch builds with a keyboard, a phone's back
// button, a gamepad): Escape or a pad's start pauses and resumes; on the pause panel and once the
// run is over, M or a pad's east or back leaves for the main menu; once the run is over, R or a
// pad's start or south rides again at once, even before the game-over panel is up.
#include "engine/core/component.h"
#include "engine/input/key_code.h"

namespace hp {

class RunKeys : public Component {
 public:
  void update() override;

  /// What each key does, for the panels' hints and the tests.
  static bool pausesOrResumes(KeyCode key);
  static bool ridesAgain(KeyCode key);
  static bool leaves(KeyCode key);
};

}  // namespace hp
