#include "game/stage/tween_train.h"

#include "engine/core/object.h"
#include "engine/tween/tweens.h"

namespace hp {

void TweenTrain::start() {
  startPos = transform().position();
  runIn();
}

// The tweens are bound to the train's transform, so they end with its object; the callbacks
// still check the component itself, which may go on its own.
void TweenTrain::runIn() {
  transform().setPosition(startPos);
  Tweens::moveLocalX(transform(), kStopX, kRunInSeconds)
      .setDelay(kWaitBeforeIn)
      .setEase(Ease::OutSine)
      .onComplete([self = Ref<TweenTrain>(this)] {
        if (self) self->runOut();
      });
}

void TweenTrain::runOut() {
  Tweens::moveLocalX(transform(), kGoneX, kRunOutSeconds)
      .setDelay(kStandSeconds)
      .setEase(Ease::InSine)
      .onComplete([self = Ref<TweenTrain>(this)] {
        if (self) self->runIn();
      });
}

}  // namespace hp
