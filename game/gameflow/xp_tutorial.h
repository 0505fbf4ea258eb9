#pragma once
// The first run's tutorial: tells the player to hold the right button to flip, keeps the rider
// from crashing, and judges each scoring landing "Good" or "WRONG!". Four good landings in a row
// end it for good, and the same run carries on as a normal one.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace hp {

class FeedbackPlayer;
class ScooterController;
class Text;
class XPGameEvents;

class XPTutorial : public Component {
 public:
  Ref<Text> info;     // the instruction line
  Ref<Text> infoToo;  // the verdict of the last landing
  /// The highlight of the on-screen button to hold; carries a tween animation.
  Ref<GameObject> button;
  Ref<ScooterController> scoot;
  Ref<FeedbackPlayer> tutGoodFeedback;
  Ref<FeedbackPlayer> tutBadFeedback;
  std::int32_t successJumps = 0;
  bool runTutorial = true;

  /// Handler of the events hub's landing event.
  void PlayerLanded(bool success);

  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void setCrashProtection(bool on);
  void subscribe(bool lastTry);

  Ref<XPGameEvents> subscribedHub_;
};

}  // namespace hp
