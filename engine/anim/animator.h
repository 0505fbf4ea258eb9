#pragma once
// Plays an AnimatorController on the joints below its object: bool parameters and triggers
// drive transitions, `speed` scales playback (0 freezes the pose, clip time and blends).
// Animators advance once per frame after routines, in scaled time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace hp {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Replaces the controller (null for none): the default state starts from time 0 and the
  /// parameters return to their defaults.
  void setController(std::shared_ptr<const AnimatorController> controller);
  /// The controller resource of that name; when there is none the animator is left with no
  /// controller and a log line says so. Returns whether one was found.
  bool loadController(const std::string& resourceName);

  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  /// Sets a trigger; it stays set until a transition consumes it (once) or it is reset.
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  bool isTriggerSet(const std::string& name) const;

  float speed() const { return speed_; }
  /// Negative speeds are refused with a warning and read as 0.
  void setSpeed(float speed);

  /// Jumps to a state at once, from its start.
  void play(const std::string& stateName);

  /// Empty without a controller.
  std::string currentStateName() const;
  /// Seconds into the current state's clip (wrapped when it loops, held at the end when not).
  float stateTime() const;
  /// Time in the state over the clip length; rises past 1 as it plays on.
  float normalizedTime() const;
  bool isInTransition() const { return next_ >= 0; }
  std::string nextStateName() const;

  /// Raised with the event's name as clip time passes an event of the playing clip(s).
  Event<const std::string&> animationEvent;

  /// Advances by `deltaTime` seconds of game time (before `speed`); the frame calls it.
  void advance(float deltaTime);

  void onEnable() override;
  void onDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // seconds since the state was entered, before wrapping
  };
  struct Joint {
    Ref<Transform> transform;
    Quat bindRotation{1, 0, 0, 0};
    Vec3 bindPosition{0};
    bool resolved = false;
  };

  void resetParameters();
  void enter(int state);
  bool tryTransitions();
  bool conditionsHold(const AnimatorTransition& t) const;
  void advanceState(Playing& playing, float dt);
  void applyPose();
  Joint* joint(const std::string& name);
  /// One joint to pose from a pair of clips, with its track in each (either may be null).
  struct PoseStep {
    Joint* joint;
    const JointTrack* from;
    const JointTrack* to;
  };
  /// The steps of posing from `from` (blending towards `to` when not null), worked out once per
  /// pair of clips: looking joints and tracks up by name for every track of every frame cost
  /// more than the posing.
  const std::vector<PoseStep>& poseSteps(const AnimationClip* from, const AnimationClip* to);
  float clipTime(const Playing& p) const;
  bool knownParameter(const std::string& name, AnimatorParameterType type) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, Joint> joints_;
  struct PosePlan {
    const AnimationClip* from;
    std::size_t fromTracks;
    const AnimationClip* to;
    std::size_t toTracks;
    std::vector<PoseStep> steps;
  };
  std::vector<PosePlan> plans_;  // point into joints_: cleared with it
  Playing current_;
  int next_ = -1;
  Playing nextPlaying_;
  float blendElapsed_ = 0;
  float blendTime_ = 0;
  float speed_ = 1.0f;
  mutable bool warnedNoController_ = false;
};

}  // namespace hp
