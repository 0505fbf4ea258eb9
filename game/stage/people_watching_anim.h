#pragma once
// A spectator that keeps switching between idle animations: one of its bool parameters on for
// a few seconds, then off for a few, for as long as it lives.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace hp {

class PeopleWatchingAnim : public Component {
 public:
  /// Bool parameters of the spectator's animator.
  std::vector<std::string> anims;
  /// Found on this object on the first frame.
  Ref<Animator> anim;

  void start() override;

 private:
  Routine watch();
  /// A whole number of seconds, 4 to 7.
  static int pauseSeconds();
};

}  // namespace hp
