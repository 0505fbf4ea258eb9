/*
 * Turns the current riding bindings into the words a screen shows. The device of the last press
 * decides whether pad or keyboard slots are read. Nothing is kept between calls, so a text already
 * on screen has to be asked for again after a rebind or a change of device.
 */
#include "game/controls/control_hints.h"

#include "engine/input/input.h"

namespace hp {

bool hintsForPad() { return Input::system().lastDevice() == InputDevice::Pad; }

std::string firstBindingLabel(RideAction action, bool pad) {
  const BindingSlots& slots = controls().ride().bindings(int(action));
  for (int s = 0; s < kBindingSlots; ++s) {
    const InputBinding& binding = slots[std::size_t(s)];
    // Empty slots are passed over, so an action whose first key was cleared is named by its
    // second.
    if (!binding.empty() && isPadSlot(s) == pad) return bindingLabel(binding, Input::system().padStyle());
  }
  return "";
}

std::string actionHint(RideAction action) {
  const bool pad = hintsForPad();
  if (pad) return firstBindingLabel(action, true);  // a pad hint names one button
  const BindingSlots& slots = controls().ride().bindings(int(action));
  std::string text;
  // Counts on the keyboard slots coming before the pad slots in the array.
  for (int s = 0; s < kKeyboardSlots; ++s) {
    const InputBinding& binding = slots[std::size_t(s)];
    if (binding.empty()) continue;
    if (!text.empty()) text += " / ";
    text += bindingLabel(binding);
  }
  return text;
}

}  // namespace hp
