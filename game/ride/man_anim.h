#pragma once
// The rider body's animation: trick routines fire triggers, freeze a pose and resume play
// through it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class Animator;

class ManAnim : public Component {
 public:
  /// The first animator on this object or below it, found on the first frame.
  Ref<Animator> animator;
  /// A bool parameter set on the first frame when not empty.
  std::string playBoolName;
  /// A trigger fired on the first frame when not empty.
  std::string playTriggerName;
  /// Take the controller from the built-in resources of the game variant.
  bool loadFromRes = false;

  void AnimimateBool(const std::string& animName, bool on);
  void AnimimateTrigger(const std::string& animName);
  /// Playback speed 0: the pose holds.
  void Pause();
  void Play(float speed);

  void start() override;

 private:
  Animator* animatorOrWarn(const char* action);
  bool warnedMissing_ = false;
};

}  // namespace hp
