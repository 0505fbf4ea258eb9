#pragma once
// Steps the end waypoints of a waypoint-path place up or down. Scene events call the steps; the
// waypoints are found by name when the scene does not set them.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ride/records.h"

namespace hp {

class HeightController : public Component {
 public:
  /// Only `maxHeight` and `minHeight` are used.
  XPStats currentPlayerStats;
  float incrementOfHeight = 0.5f;
  Ref<GameObject> wpOne;
  Ref<GameObject> wpTwo;

  void IncreaseHeight();
  void DecreaseHeight();

  void update() override;

 private:
  bool waypointsReady() const;
};

}  // namespace hp
