/*
 * Collects the object's tween animations on creation, adds an audio source if a sound is set, and
 * restarts them together on request or on enabling.
 */
#include "game/effects/aaa_feedbacks.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"

namespace QuorvelStudio {

void AAAFeedbacks::awake() {
  t = &transform();
  tweens.clear();
  for (hp::TweenAnimation* tween : gameObject().getComponents<hp::TweenAnimation>()) tweens.emplace_back(tween);
  if (sound) {
    auto& added = gameObject().addComponent<hp::AudioSource>(sound);
    // Keeps the added source quiet until PlayAll starts it.
    added.playOnAwake = false;
    source = &added;
  }
}

void AAAFeedbacks::onEnable() {
  if (playOnStart) PlayAll();
}

void AAAFeedbacks::PlayAll() {
  if (sound && source) source->play();
  for (const hp::Ref<hp::TweenAnimation>& tween : tweens) {
    if (tween) tween->restart();
  }
}

}  // namespace QuorvelStudio
