#pragma once
// Fades a panel in or out: every UI graphic on the active objects of this object's branch
// (enabled or not) tweens its alpha over 1.3 seconds. A fade-out disables the graphics once it
// ends; a fade-in enables them first. Starting a fade stops the one still running, so a quick
// open after a close is not undone by the close finishing later.
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"

namespace hp {

class Graphic;

class XPFade : public Component {
 public:
  static constexpr float kDuration = 1.3f;
  /// A background named so stays see-through; buttons stay a little see-through.
  static constexpr float kBackgroundAlpha = 0.2f;
  static constexpr float kButtonAlpha = 0.7f;

  /// Every graphic from alpha 0 to `alpha` (0.2 for "BG", 0.7 for a button's graphic).
  void DoFadeIn(float alpha);
  /// Every graphic from full (0.2 for "BG") to `alpha`, then disabled.
  void DoFadeOut(float alpha);
  static void SetOn(Graphic& graphic);
  static void SetOff(Graphic& graphic);

  /// A fade of this component is still running.
  bool isFading() const;

  void onDestroy() override;

 private:
  std::vector<Graphic*> graphics() const;
  void stopRunning();

  std::vector<TweenHandle> running_;
};

}  // namespace hp
