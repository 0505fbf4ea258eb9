/*
 * Each step captures what it is about to change in begin(), computes every frame from that
 * captured value, and writes it back in end(), whether it completed or was cut short. Sound and
 * camera shake act only in begin(), handing their settings to the world's AudioManager and
 * CameraDriver.
 */
#include "engine/feedback/feedback_step.h"

#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/core/comfort.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/camera_driver.h"

namespace hp {

void SoundFeedback::begin(FeedbackPlayer& player) {
  if (!clip || clip->empty()) {
    Debug::warning("FeedbackPlayer on " + player.gameObject().name() + ": sound step has no clip");
    return;
  }
  player.gameObject().world().get<AudioManager>().mixer().play(clip, {volume, pitch, false, false});
}

void ScalePunchFeedback::begin(FeedbackPlayer& player) {
  active_ = target ? target : Ref<Transform>(&player.transform());
  base_ = active_->localScale();
}

// Each frame scales base_, not the current scale, so swings never accumulate. With vibrato 2 the
// sine covers five half waves; at progress 0.1 it peaks at 1 and the fade makes it 0.9, so a punch
// of 0.2 adds 18 % before scaledMotion.
void ScalePunchFeedback::update(float progress) {
  if (!active_) return;
  // A damped swing: starts and ends at rest, largest early on.
  const float swing = std::sin(3.14159265f * progress * float(1 + 2 * std::max(vibrato, 0))) * (1.0f - progress);
  active_->setLocalScale(base_ * (Vec3(1) + punch * scaledMotion(swing)));
}

void ScalePunchFeedback::end(bool) {
  if (active_) active_->setLocalScale(base_);
  active_.reset();
}

void ColorFlashFeedback::begin(FeedbackPlayer& player) {
  // Both functions are needed: one to read the colour, one to restore it. The later calls do
  // nothing while this is false.
  running_ = get && set;
  if (!running_) {
    Debug::warning("FeedbackPlayer on " + player.gameObject().name() + ": colour flash has no colour target");
    return;
  }
  original_ = get();
  // Reduced motion flashes fainter; with none the colour stays.
  shown_ = lerp(original_, flash, scaledMotion(1.0f));
  set(shown_);
}

void ColorFlashFeedback::update(float progress) {
  if (running_) set(lerp(shown_, original_, progress));
}

void ColorFlashFeedback::end(bool) {
  if (running_) set(original_);
  running_ = false;
}

void CameraShakeFeedback::begin(FeedbackPlayer& player) {
  // The shaker scales it by the comfort setting.
  player.gameObject().world().get<CameraDriver>().shaker().add(
      {amplitude, frequency, duration, player.useUnscaledTime});
}

}  // namespace hp
