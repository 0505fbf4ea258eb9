#pragma once
// The first run's tutorial: tells the player how to flip with the controls in their hands (W on
// a keyboard, the pad's stick, the button on the right on touch), keeps the rider from crashing,
// and judges each scoring landing "Good" (green) or "WRONG!" (red), each with its sound. Four
// good landings in a row end it for good, and the same run carries on as a normal one; the
// instruction's banner goes at once and the last verdict a little later.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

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
  /// The instruction's backing, hidden with it when the tutorial is done.
  Ref<GameObject> banner;
  Color goodColor = Color::fromRgb(0x5dff7a);
  Color wrongColor = Color::fromRgb(0xff4040);
  /// Seconds the last verdict stays once the tutorial is done.
  float verdictLingers = 2.0f;
  std::int32_t successJumps = 0;
  bool runTutorial = true;

  /// Handler of the events hub's landing event.
  void PlayerLanded(bool success);

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  void setCrashProtection(bool on);
  void subscribe(bool lastTry);
  void showInstruction();
  void verdict(const std::string& text, const Color& color);
  Routine clearVerdict();

  Ref<XPGameEvents> subscribedHub_;
};

}  // namespace hp
