#pragma once
// A train that runs in and out of the place on a 40-second timetable: it waits at its start,
// glides in along its parent's x axis, stands, and leaves, then starts over from where it began.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace hp {

class TweenTrain : public Component {
 public:
  /// World position on the first frame; every cycle starts here.
  Vec3 startPos{0};

  static constexpr float kWaitBeforeIn = 5.0f;
  static constexpr float kRunInSeconds = 12.0f;
  static constexpr float kStandSeconds = 13.0f;
  static constexpr float kRunOutSeconds = 10.0f;
  static constexpr float kStopX = 92.0f;
  static constexpr float kGoneX = -50.0f;

  void start() override;

 private:
  void runIn();
  void runOut();
};

}  // namespace hp
