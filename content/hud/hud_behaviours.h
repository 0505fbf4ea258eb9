#pragma once
// Small behaviours of the game's screens: rows that close up when some are hidden, the pause
// panel that follows the game's pause, and R restarting from the game-over panel.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class GameObject;
}

namespace hp::content {

/// Lays its active children out top to bottom, `spacing` canvas units apart, so rows hidden by
/// the unlocks leave no gaps.
class VerticalStack : public Component {
 public:
  float spacing = 30.0f;
  void lateUpdate() override;
};

/// Shows `panel` exactly while the run is paused.
class PausePanel : public Component {
 public:
  Ref<GameObject> panel;
  void update() override;
};

/// On the game-over panel: R restarts the run at once, as the Restart button does.
class RestartKey : public Component {
 public:
  void update() override;

 private:
  bool restarted_ = false;
};

}  // namespace hp::content
