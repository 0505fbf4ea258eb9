#pragma once
// A value between a minimum and a maximum shown as a fill and a handle; optionally dragged with
// the pointer along its own rectangle.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/selectable.h"

namespace hp {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  /// Stretched from the start edge to the value.
  Ref<RectTransform> fillRect;
  /// Placed at the value.
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// The pointer sets the value when pressed or dragged on the slider.
  bool draggable = true;
  /// How far one press of a direction key moves the value; 0: one for whole numbers, otherwise
  /// a tenth of the range.
  float keyStep = 0.0f;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void setMinValue(float min);
  void setMaxValue(float max);
  void setWholeNumbers(bool whole);
  /// Clamped to the range (rounded when whole numbers); raises onValueChanged on a change.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  /// The value as 0..1 of the range (0 when the range is empty).
  float normalizedValue() const;
  void setNormalizedValue(float t);

  /// Sets the value from a pointer position in UI pixels (the event system calls it while the
  /// slider is pressed).
  void dragTo(Vec2 pointer);

  void start() override;
  void onPointerDown(const PointerEvent& event) override;

 private:
  float constrain(float value) const;
  void apply(float value, bool notify);
  void updateVisuals();

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace hp
