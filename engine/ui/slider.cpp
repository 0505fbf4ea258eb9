/*
 * Keeps a number inside a range and turns it into anchors for the fill and handle rectangles. The
 * setters all end in apply, which constrains, stores, redraws and then notifies. A pointer press
 * or drag goes the other way, from a position along the slider's rectangle to a 0..1 fraction and
 * through setNormalizedValue into the same path. Changing a bound re-applies the current value, so
 * a narrower range can change the value and raise onValueChanged.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace hp {

void Slider::setMinValue(float min) {
  min_ = min;
  apply(value_, true);
}

void Slider::setMaxValue(float max) {
  max_ = max;
  apply(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  apply(value_, true);
}

void Slider::setValue(float value) { apply(value, true); }
void Slider::setValueWithoutNotify(float value) { apply(value, false); }

float Slider::normalizedValue() const {
  const float range = max_ - min_;
  if (std::fabs(range) < 1e-6f) return 0.0f;
  return clamp01((value_ - min_) / range);
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * clamp01(t)); }

float Slider::constrain(float value) const {
  // A NaN would pass through std::clamp and, being unequal even to itself, count as a change on
  // each call; it and the infinities become the minimum.
  if (!std::isfinite(value)) value = min_;
  // The bounds may be reversed, such as min 10 and max 0, while std::clamp requires the low one
  // first.
  const float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::apply(float value, bool notify) {
  const float v = constrain(value);
  const bool changed = v != value_;
  value_ = v;
  updateVisuals();
  if (changed && notify) onValueChanged.raise(v);
}

void Slider::start() { updateVisuals(); }

void Slider::dragTo(Vec2 pointer) {
  const Rect r = computeUiLayout(gameObject()).rect;
  float t = 0;
  switch (direction) {
    case SliderDirection::LeftToRight:
    case SliderDirection::RightToLeft:
      if (r.width <= 0) return;
      t = (pointer.x - r.x) / r.width;
      // A pointer 30 pixels into a slider 120 wide gives 0.25, or 0.75 when it runs right to left.
      if (direction == SliderDirection::RightToLeft) t = 1 - t;
      break;
    case SliderDirection::TopToBottom:
    case SliderDirection::BottomToTop:
      if (r.height <= 0) return;
      t = (pointer.y - r.y) / r.height;
      if (direction == SliderDirection::BottomToTop) t = 1 - t;
      break;
  }
  setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& event) {
  if (draggable && isInteractableNow()) dragTo(event.position);
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  Vec2 fillMin{0, 0}, fillMax{1, 1}, handleMin{0, 0}, handleMax{1, 1};
  switch (direction) {
    case SliderDirection::LeftToRight:
      fillMax.x = t;
      handleMin.x = handleMax.x = t;
      break;
    case SliderDirection::RightToLeft:
      fillMin.x = 1 - t;
      handleMin.x = handleMax.x = 1 - t;
      break;
    case SliderDirection::TopToBottom:
      fillMax.y = t;
      handleMin.y = handleMax.y = t;
      break;
    case SliderDirection::BottomToTop:
      fillMin.y = 1 - t;
      handleMin.y = handleMax.y = 1 - t;
      break;
  }
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = fillMin;
    fill->anchorMax = fillMax;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = handleMin;
    handle->anchorMax = handleMax;
  }
}

}  // namespace hp
