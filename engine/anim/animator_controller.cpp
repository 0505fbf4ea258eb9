/*
 * Builds a state machine description by appending states, parameters and transitions, checking
 * names as they come in. A transition is accepted only if the states and parameters it names are
 * already there, so those must be declared first. Animator depends on these checks when it turns a
 * target name into an index. A refused entry is logged and leaves the description unchanged.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/debug.h"

namespace hp {

AnimatorController& AnimatorController::state(std::string name, std::shared_ptr<const AnimationClip> clip,
                                              float speed) {
  // States are only ever appended and names are unique, so an index, once given out, keeps meaning
  // the same state.
  if (findState(name)) {
    Debug::warning("Animator controller " + name_ + ": state " + name + " defined twice; the first is kept");
    return *this;
  }
  states_.push_back({std::move(name), std::move(clip), speed});
  return *this;
}

AnimatorController& AnimatorController::boolParameter(std::string name, bool defaultValue) {
  // Bools and triggers share one set of names, so a trigger cannot reuse the name of a bool.
  if (findParameter(name)) {
    Debug::warning("Animator controller " + name_ + ": parameter " + name + " defined twice; the first is kept");
    return *this;
  }
  parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::trigger(std::string name) {
  if (findParameter(name)) {
    Debug::warning("Animator controller " + name_ + ": parameter " + name + " defined twice; the first is kept");
    return *this;
  }
  parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, false});
  return *this;
}

bool AnimatorController::transition(AnimatorTransition t) {
  const std::string label =
      "Animator controller " + name_ + ": transition " + (t.from.empty() ? "(any)" : t.from) + " -> " + t.to + " ";
  if ((!t.from.empty() && !findState(t.from)) || !findState(t.to)) {
    Debug::warning(label + "names a state that does not exist; ignored");
    return false;
  }
  if (t.conditions.empty() && !t.exitTime) {
    Debug::warning(label + "has no condition and no exit time; ignored");
    return false;
  }
  for (const auto& c : t.conditions) {
    const AnimatorParameter* p = findParameter(c.parameter);
    // IsTrue and IsFalse both need a bool. A mismatch is refused here because the animator keeps
    // the two types in separate maps and would read the wrong one as false.
    const auto wanted = c.kind == ConditionKind::Trigger ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool;
    if (!p || p->type != wanted) {
      Debug::warning(label + "uses parameter " + c.parameter + ", which is not a " +
                     (wanted == AnimatorParameterType::Trigger ? "trigger" : "bool") + "; ignored");
      return false;
    }
  }
  // Zero makes the animator switch at once.
  if (t.blendTime < 0) t.blendTime = 0;
  transitions_.push_back(std::move(t));
  return true;
}

bool AnimatorController::onTrigger(std::string from, std::string to, std::string trigger, float blendTime) {
  // The last braces leave the exit time unset, so the trigger alone decides. An empty `from` makes
  // this an any-state transition.
  return transition({std::move(from), std::move(to), {{ConditionKind::Trigger, std::move(trigger)}}, blendTime, {}});
}

bool AnimatorController::onBool(std::string from, std::string to, std::string parameter, bool value, float blendTime) {
  return transition({std::move(from),
                     std::move(to),
                     {{value ? ConditionKind::IsTrue : ConditionKind::IsFalse, std::move(parameter)}},
                     blendTime,
                     {}});
}

bool AnimatorController::afterExit(std::string from, std::string to, float exitTime, float blendTime) {
  // With no conditions, time alone fires it: an exit time of 1 on a 2 second clip at normal speed
  // means after 2 seconds.
  return transition({std::move(from), std::move(to), {}, blendTime, exitTime});
}

const AnimatorState* AnimatorController::findState(const std::string& name) const {
  const int i = stateIndex(name);
  // The pointer holds only until another state is added, as the vector may move.
  return i < 0 ? nullptr : &states_[std::size_t(i)];
}

int AnimatorController::stateIndex(const std::string& name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return int(i);
  }
  return -1;
}

const AnimatorParameter* AnimatorController::findParameter(const std::string& name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace hp
