#pragma once
// The rider: reads the trick input every frame of a run, turns it into tricks and rotation, keeps
// the rider upright on the ramp, judges each landing, banks its points and crashes the run when a
// landing fails. It sits on the rider's rotating object, below the carrier that the track motor
// moves; the carrier's axes are what a landing is judged against.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "game/ride/records.h"
#include "game/ride/trick.h"
#include "game/ride/trick_input.h"

namespace hp {

class AudioSource;
class CountRotations;
class FeedbackPlayer;
class GameObject;
class GearBoosts;
class ManAnim;
class SkaterMotor;
class Transform;
class TweenAnims;

class ScooterController : public Component {
 public:
  // Set in the scene.
  Ref<FeedbackPlayer> landinFeedback;
  Ref<FeedbackPlayer> crashFeedback;
  Ref<FeedbackPlayer> airFeedback;
  Ref<FeedbackPlayer> landHeightBumpFeedback;
  Ref<SkaterMotor> move;
  /// The carrier travelling with the track motor; deactivated at a crash.
  Ref<GameObject> mainController;
  /// The body model; carries the rider animation, and the crash debris takes its pose.
  Ref<Transform> man;
  Ref<Transform> scooterLandParticleLocation;
  Template ragdollTemplate;
  Template scooterTemplate;
  /// The looping ride sound, silent while airborne.
  Ref<AudioSource> skateLoop;
  /// The run's boosts from the gear shop; found on the rider's own object when not set.
  Ref<GearBoosts> gear;

  // Tuning, refreshed from the current rider record every frame of a run.
  float slowDownOverSpin = 5;
  float speedUpOverSpin = 5;
  float rotateSpeedVertical = 400;
  float rotateSpeedHorizontal = 400;
  std::int32_t tricksBeforeHeightIncrease = 3;
  std::int32_t tricksBeforeHeightDecrease = 0;

  // State.
  Trick currentTrick = Trick::NONE;
  /// The trick whose routine started last; cleared on every frame without a trick.
  Trick previousTrick = Trick::NONE;
  /// The trick whose routine finished last.
  Trick previousRealTrick = Trick::NONE;
  float currentRotateSpeedVertical = 0;
  float currentRotateSpeedHorizontal = 0;
  bool canDoTrick = true;
  /// Written by the track motor at takeoff and landing.
  bool inAir = false;
  bool prevWasInAir = false;
  std::int32_t tricksInRow = 0;
  std::int32_t tricksSinceLastHeightIncrease = 0;
  std::int32_t timesNoTrickPerformed = 0;
  bool isPlayingLandingEffect = false;
  std::int32_t scoreThisJump = 0;
  float skaterRotYAxisDot = 0;
  float skaterRotZAxisDot = 0;
  bool hasFallen = false;
  /// The tutorial's: failed landings do not crash.
  bool cantDieCheatMode = false;
  /// No one-button trick is running.
  bool canOneButtonTrick = true;

  // Found on the first frame.
  Ref<ManAnim> animation;
  Ref<TweenAnims> tweenAnims;
  Ref<Transform> thisTransform;
  Ref<CountRotations> countRotations;

  void SetInAir(bool _inAir) { inAir = _inAir; }
  void IncreaseRotationSpeed() { currentRotateSpeedVertical = rotateSpeedVertical; }

  /// The trick's points per held frame; logs the trick every call.
  std::int32_t pointsForTricks(Trick trick);
  /// Shows and animates a newly chosen trick, freezes its pose and applies the streak rule.
  Routine playTrick(float pausePoint, Trick trick, float animSpeed);
  /// The one-button trick's lock.
  Routine Cooldown(float duration);
  /// Trick input is ignored for `time` seconds.
  Routine cantInteruptTrick(float time);
  /// This frame's points of the held trick.
  void UpdateScore();
  /// What the jump banks at touchdown: its points, doubled once a streak runs (the streak line
  /// says "x2").
  std::int32_t jumpPoints() const;
  Routine playLandingEffect(std::string name, std::string landType);

  /// What is toggled on, where tricks toggle.
  const TrickToggles& trickToggles() const { return toggles_; }

  void start() override;
  void update() override;

 private:
  /// The current rider record; the defaults when no player manager is there.
  const XPStats& riderRecord();
  void refreshTuning(const XPStats& r);
  /// What this frame does to the rotation speeds.
  enum class SpeedChange { Hold, Decay, BuildVertical, BuildHorizontal };
  SpeedChange readTrickInput(const TrickInputFrame& input);
  TrickInputFrame gatherInput();
  /// Moves the speeds and turns the rider by this frame's time, in the ride's 1/60 s steps
  /// (ride_clock.h).
  void turn(SpeedChange change, float deltaTime);
  void changeSpeeds(SpeedChange change, float stepTime);
  void startOneButtonTrick();
  void keepUprightOnRamp();
  void touchdown(const XPStats& r);
  void judgeLanding(const XPStats& r);
  void chooseHeightStep(std::string& effect, std::string& landType);
  /// `forgiving`: the touchdown began under the tutorial's protection.
  void failureTestsAtTouchdown(const TrickInputFrame& input, bool forgiving);
  void crash();
  void play(const Ref<FeedbackPlayer>& feedback);

  /// Hold or toggle, as the controls say; what the toggles hold is cleared on a change.
  TrickToggles toggles_;
  bool toggling_ = false;
  /// The share of a frame's points not yet banked, at a reduced game speed.
  float pointsCarry_ = 0;
  XPStats fallbackRecord_;
  bool warnedNoRecord_ = false;
  bool warnedNoUnlocks_ = false;
};

}  // namespace hp
