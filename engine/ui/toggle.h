#pragma once
// An on/off switch; a click flips it. The check graphic shows while it is on.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace hp {

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  /// Enabled while the toggle is on.
  Ref<Graphic> checkGraphic;

  bool isOn() const { return isOn_; }
  /// Raises onValueChanged when the value changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void start() override;
  void onPointerClick(const PointerEvent& event) override;

 private:
  void showCheck();
  bool isOn_ = false;
};

}  // namespace hp
