#pragma once
// An animation state machine description, shared by every Animator that uses it. Content
// registers controllers as named resources (World::resources()); animators load them by name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace hp {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

enum class ConditionKind { Trigger, IsTrue, IsFalse };

struct TransitionCondition {
  ConditionKind kind = ConditionKind::Trigger;
  std::string parameter;
};

struct AnimatorState {
  std::string name;
  /// Null holds the joints' current pose.
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
};

struct AnimatorTransition {
  /// Empty: from any state.
  std::string from;
  std::string to;
  /// All must hold; triggers among them are consumed when the transition fires.
  std::vector<TransitionCondition> conditions;
  /// Seconds over which the new state's pose is blended in; 0 switches at once.
  float blendTime = 0.1f;
  /// When set, the transition waits for this normalised time of the current state (1 = the
  /// end of its clip's first play).
  std::optional<float> exitTime;
  /// For any-state transitions: whether they may restart the state they lead to.
  bool canTransitionToSelf = false;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  /// The first state added is the default (entry) state.
  AnimatorController& state(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  AnimatorController& boolParameter(std::string name, bool defaultValue = false);
  AnimatorController& trigger(std::string name);
  /// Refused with a warning when a state or parameter it names is missing, or when it has
  /// neither conditions nor an exit time (it would fire every frame).
  bool transition(AnimatorTransition transition);
  /// Shorthands for the common shapes.
  bool onTrigger(std::string from, std::string to, std::string trigger, float blendTime = 0.1f);
  bool onBool(std::string from, std::string to, std::string parameter, bool value, float blendTime = 0.1f);
  bool afterExit(std::string from, std::string to, float exitTime = 1.0f, float blendTime = 0.1f);

  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const AnimatorState* findState(const std::string& name) const;
  const AnimatorParameter* findParameter(const std::string& name) const;
  int stateIndex(const std::string& name) const;

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace hp
