#include "game/ride/man_anim.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/persistence/xp_settings.h"

namespace hp {

namespace {

/// The resource holding the variant's rider controller; empty for variants that bring their own.
const char* controllerResourceFor(GameName variant) {
  switch (variant) {
    case GameName::scoot: return "HumanScooter";
    case GameName::bmx: return "HumanBMX";
    default: return nullptr;
  }
}

}  // namespace

void ManAnim::start() {
  animator = gameObject().getComponentInChildren<Animator>();
  if (loadFromRes && animator) {
    if (const char* resource = controllerResourceFor(XPSettings::gameName)) {
      // A missing resource leaves the rider without a controller rather than with a wrong one.
      if (auto controller = gameObject().world().resources().load<AnimatorController>(resource)) {
        animator->setController(std::move(controller));
      } else {
        Debug::warning(std::string("ManAnim on ") + gameObject().name() + ": no animation controller \"" + resource +
                       "\"; the rider has none");
        animator->setController(nullptr);
      }
    }
  }
  if (!playBoolName.empty()) AnimimateBool(playBoolName, true);
  if (!playTriggerName.empty()) AnimimateTrigger(playTriggerName);
}

Animator* ManAnim::animatorOrWarn(const char* action) {
  Animator* a = animator.get();
  if (!a && !warnedMissing_) {
    // Once per component: the trick routines ask every frame.
    warnedMissing_ = true;
    Debug::warning(std::string("ManAnim on ") + gameObject().name() + " has no animator; " + action + " skipped");
  }
  return a;
}

void ManAnim::AnimimateBool(const std::string& animName, bool on) {
  if (Animator* a = animatorOrWarn("bool")) a->setBool(animName, on);
}

void ManAnim::AnimimateTrigger(const std::string& animName) {
  if (Animator* a = animatorOrWarn("trigger")) a->setTrigger(animName);
}

void ManAnim::Pause() { Play(0.0f); }

void ManAnim::Play(float speed) {
  if (Animator* a = animatorOrWarn("speed change")) a->setSpeed(speed);
}

}  // namespace hp
