#pragma once
// A small ride: the carrier (with the track motor's height table but no spline, so the tests fly
// the rider by setting `inAir`), the rider with its counter, tweens and body animation, and the
// game manager, HUD, camera zoom, events hub, effect registry, unlock and player managers around
// it. Stepped at 60 frames per second with input fed through the Input test API.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/animated_text.h"
#include "game/frontend/xp_player_manager.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_cam_manager.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/gameflow/xp_ui_man.h"
#include "game/ride/count_rotations.h"
#include "game/ride/man_anim.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/tween_anims.h"
#include "game/track/skater_motor.h"
#include "tests/support/log_capture.h"
#include "tests/support/world_fixture.h"

namespace hp::test {

/// A HUD text that remembers everything it was set to.
class RecordingText : public AnimatedText {
 public:
  std::vector<std::string> history;
  void setText(std::string text) override {
    history.push_back(text);
    AnimatedText::setText(std::move(text));
  }
};

class RideTest : public WorldTest {
 protected:
  RideTest();
  ~RideTest() override;

  /// The rider record the run uses (the player manager's current one).
  XPStats& record() { return *players->currentPlayer; }
  void lock(const std::string& unlockName);

  void press(KeyCode key) { Input::pressKey(key); }
  void release(KeyCode key) { Input::releaseKey(key); }
  /// A held on-screen trick button, as the HUD records it on a touch build.
  void holdButton(const std::string& name) { hud->currentButtonDown = name; }
  void releaseButton() { hud->currentButtonDown.clear(); }

  void takeOff() { rider->inAir = true; }
  void touchDown() { rider->inAir = false; }
  /// Takes off, runs `airFrames` frames in the air, touches down and runs the landing frame.
  void jump(int airFrames);
  /// Runs frames until the landing effect is over.
  void settle() { frames(60); }

  void build();
  int effectPlays(const std::string& name) const;
  int allEffectPlays() const;
  float riderYaw() const { return rider->transform().localEulerAngles().y; }

  LogCapture log;

  XPGameManager* game = nullptr;
  XPUnlockManager* unlocks = nullptr;
  XPPlayerManager* players = nullptr;
  XPUIMan* hud = nullptr;
  RecordingText* infoOne = nullptr;
  RecordingText* littleScore = nullptr;
  RecordingText* scoreMini = nullptr;
  XPCamManager* cam = nullptr;
  GameObject* followRig = nullptr;
  XPGameEvents* events = nullptr;
  std::vector<bool> landings;  // what PlayerLanded reported, in order
  GameObject* carrier = nullptr;
  SkaterMotor* motor = nullptr;
  ScooterController* rider = nullptr;
  CountRotations* counter = nullptr;
  TweenAnims* tweens = nullptr;
  GameObject* deck = nullptr;
  ManAnim* body = nullptr;
  Animator* animator = nullptr;

  std::map<std::string, int> built;          // effect instances made, by effect name
  std::map<std::string, int> feedbackPlays;  // by feedback name
  int ragdolls = 0;
  GameObject* looseScooter = nullptr;
};

}  // namespace hp::test
