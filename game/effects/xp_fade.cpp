/*
 * Fades a branch's graphics with one alpha tween each, keeping the handles so that a new fade or
 * the component's destruction can stop them. Each fade sets its own starting alpha rather than
 * continuing from the current one.
 */
#include "game/effects/xp_fade.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace hp {

namespace {

bool isBackground(const Graphic& graphic) { return graphic.gameObject().name() == "BG"; }

TweenHandle tweenAlpha(Graphic& graphic, float alpha) {
  Graphic* target = &graphic;
  // Reads and writes the whole colour through a plain pointer, so the graphic must outlive its
  // tween.
  return Tweens::fade(
      graphic, [target] { return target->color; }, [target](Color c) { target->color = c; }, alpha, XPFade::kDuration);
}

}  // namespace

std::vector<Graphic*> XPFade::graphics() const { return gameObject().getComponentsInChildren<Graphic>(false); }

void XPFade::stopRunning() {
  for (TweenHandle& tween : running_) tween.kill();
  running_.clear();
}

bool XPFade::isFading() const {
  return std::any_of(running_.begin(), running_.end(), [](const TweenHandle& t) { return t.isPlaying(); });
}

void XPFade::DoFadeIn(float alpha) {
  stopRunning();
  for (Graphic* graphic : graphics()) {
    SetOn(*graphic);
    graphic->color.a = 0.0f;
    float target = alpha;
    // The name is tested first, so a "BG" graphic that also has a button gets 0.2, not 0.7.
    if (isBackground(*graphic)) {
      target = kBackgroundAlpha;
    } else if (graphic->gameObject().getComponent<Button>()) {
      target = kButtonAlpha;
    }
    running_.push_back(tweenAlpha(*graphic, target));
  }
}

void XPFade::DoFadeOut(float alpha) {
  stopRunning();
  for (Graphic* graphic : graphics()) {
    graphic->color.a = isBackground(*graphic) ? kBackgroundAlpha : 1.0f;
    Graphic* target = graphic;
    TweenHandle tween = tweenAlpha(*graphic, alpha);
    // Disabling waits for the end, as a disabled graphic would not be seen fading.
    tween.onComplete([target] { SetOff(*target); });
    running_.push_back(tween);
  }
}

void XPFade::SetOn(Graphic& graphic) { graphic.setEnabled(true); }
void XPFade::SetOff(Graphic& graphic) { graphic.setEnabled(false); }

void XPFade::onDestroy() { stopRunning(); }

}  // namespace hp
