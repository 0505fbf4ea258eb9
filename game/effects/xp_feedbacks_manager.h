#pragma once
// Plays the feedback of a purchase: the feedback player and the tween animations of a scene
// object found by name in whatever scenes are loaded. One live manager, kept across scene loads.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class XPFeedbacksManager : public Component {
 public:
  static inline Ref<XPFeedbacksManager> instance;

  /// Plays the feedback player of the active object named `feedbackName` and restarts the tween
  /// animations on that object itself. A name no object carries, or an object without a feedback
  /// player, plays nothing.
  void PlayUpgradeFX(const std::string& feedbackName);

  void awake() override;
};

}  // namespace hp
