#pragma once
// Pieces of the game-over panel about the run that just ended: the line that says it is a new
// best score, and the picture of the results kept for sharing.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {
class GameObject;
}

namespace hp::content {

/// Shows `line` exactly while the run that ended beat every score on the board.
class NewBestLine : public Component {
 public:
  Ref<GameObject> line;
  void update() override;
};

/// Each time the panel comes up, keeps a picture of it once its results have settled: the
/// picture sharing saves (see XPPopupManager).
class KeepRunPicture : public Component {
 public:
  /// Seconds of real time after the panel appears: its punch and flash are over by then.
  double delay = 1.4;
  void onEnable() override;

 private:
  Routine keepAfterDelay();
};

}  // namespace hp::content
