/*
 * Keeps the current bindings in a table parallel to the action definitions, so an action is its
 * index in both. bind() and setSlots() ask clashWith() before they write, and a refusal leaves the
 * table as it was. assign() skips that question so a whole set can be loaded in any order, after
 * which firstShared() finds the pairs that still collide. The input queries read the same table,
 * so a changed binding counts from the next query.
 */
#include "engine/input/action_map.h"

#include "engine/input/input.h"

namespace hp {

namespace {

// An empty binding belongs to neither device, so it fits every slot.
bool fitsSlot(const InputBinding& binding, int slot) {
  if (binding.empty()) return true;
  return binding.isPad() == isPadSlot(slot);
}

/// How a binding reads in a message: "L-SHIFT", "MOUSE", "pad A".
std::string spoken(const InputBinding& binding) {
  return binding.isPad() ? "pad " + bindingLabel(binding) : bindingLabel(binding);
}

}  // namespace

// bindings_ gets one entry per action in the same order; the rest of the class indexes both
// vectors with one number and relies on their sizes staying equal.
ActionMap::ActionMap(std::vector<ActionDefinition> actions) : actions_(std::move(actions)) {
  bindings_.reserve(actions_.size());
  for (const ActionDefinition& action : actions_) bindings_.push_back(action.defaults);
}

std::optional<int> ActionMap::find(std::string_view id) const {
  for (int i = 0; i < size(); ++i) {
    if (actions_[std::size_t(i)].id == id) return i;
  }
  return std::nullopt;
}

// Ignores when actions act, unlike clashWith(). An empty binding is held by nobody, otherwise it
// would match the first unused slot.
std::optional<int> ActionMap::actionBoundTo(const InputBinding& binding) const {
  if (binding.empty()) return std::nullopt;
  for (int i = 0; i < size(); ++i) {
    for (const InputBinding& held : bindings_[std::size_t(i)]) {
      if (held == binding) return i;
    }
  }
  return std::nullopt;
}

// The action must be a valid index, since definition() throws otherwise; bind() and setSlots()
// check it first.
std::optional<int> ActionMap::clashWith(int action, const InputBinding& binding) const {
  if (binding.empty()) return std::nullopt;
  const unsigned when = definition(action).when;
  for (int i = 0; i < size(); ++i) {
    // Moments are compared as bits: 0b011 and 0b010 meet and can clash, 0b001 and 0b010 do not and
    // may share a button. The action itself is skipped, so rebinding what it already holds is no
    // clash.
    if (i == action || (actions_[std::size_t(i)].when & when) == 0) continue;
    for (const InputBinding& held : bindings_[std::size_t(i)]) {
      if (held == binding) return i;
    }
  }
  return std::nullopt;
}

BindOutcome ActionMap::refusedBy(int other, const InputBinding& binding) const {
  return {false, spoken(binding) + " is already " + definition(other).label + "; choose another", other};
}

// The checks run from cheapest to most specific and nothing is written until all have passed. An
// empty binding goes to clear(), which keeps the rule that a device's last binding stays.
BindOutcome ActionMap::bind(int action, int slot, const InputBinding& binding) {
  if (action < 0 || action >= size() || slot < 0 || slot >= kBindingSlots) return {false, "No such control"};
  if (!fitsSlot(binding, slot)) {
    return {false, isPadSlot(slot) ? "This slot takes a pad button" : "This slot takes a key or a mouse button"};
  }
  if (binding.empty()) return clear(action, slot);
  if (const auto other = clashWith(action, binding)) return refusedBy(*other, binding);
  BindingSlots& slots = bindings_[std::size_t(action)];
  for (int s = 0; s < kBindingSlots; ++s) {
    // Already in the other slot of this action: moving it would leave one slot a copy.
    if (s != slot && slots[std::size_t(s)] == binding) return {};
  }
  slots[std::size_t(slot)] = binding;
  return {};
}

// Keyboard and pad are counted apart. With W in slot 0 and slot 1 empty, clearing slot 0 is
// refused even if both pad slots are filled.
BindOutcome ActionMap::clear(int action, int slot) {
  if (action < 0 || action >= size() || slot < 0 || slot >= kBindingSlots) return {false, "No such control"};
  BindingSlots& slots = bindings_[std::size_t(action)];
  // Emptying an empty slot succeeds before the count below, which could otherwise refuse a change
  // that does nothing.
  if (slots[std::size_t(slot)].empty()) return {};
  // The half-open range of slots for this device: 0 to 2 for the keyboard, 2 to 4 for the pad.
  const int first = isPadSlot(slot) ? kKeyboardSlots : 0;
  const int last = isPadSlot(slot) ? kBindingSlots : kKeyboardSlots;
  bool another = false;
  for (int s = first; s < last; ++s) another = another || (s != slot && !slots[std::size_t(s)].empty());
  if (!another) {
    return {false, definition(action).label + " needs at least one " +
                       (isPadSlot(slot) ? std::string("pad button") : std::string("key"))};
  }
  slots[std::size_t(slot)] = {};
  return {};
}

void ActionMap::resetToDefaults() {
  for (std::size_t i = 0; i < actions_.size(); ++i) bindings_[i] = actions_[i].defaults;
}

// Compares slot by slot, so the default keys swapped between their two slots count as a change.
bool ActionMap::isDefault() const {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (bindings_[i] != actions_[i].defaults) return false;
  }
  return true;
}

// An index out of range answers false here and in the other input queries, so a failed lookup
// turned into -1 reads as not held.
bool ActionMap::heldOn(int action, bool pad, const InputSystem& input) const {
  if (action < 0 || action >= size()) return false;
  const BindingSlots& slots = bindings_[std::size_t(action)];
  for (int s = 0; s < kBindingSlots; ++s) {
    if (isPadSlot(s) == pad && slots[std::size_t(s)].held(input)) return true;
  }
  return false;
}

bool ActionMap::pressedOn(int action, bool pad, const InputSystem& input) const {
  if (action < 0 || action >= size()) return false;
  const BindingSlots& slots = bindings_[std::size_t(action)];
  for (int s = 0; s < kBindingSlots; ++s) {
    if (isPadSlot(s) == pad && slots[std::size_t(s)].pressed(input)) return true;
  }
  return false;
}

bool ActionMap::held(int action, const InputSystem& input) const {
  return heldOn(action, false, input) || heldOn(action, true, input);
}

bool ActionMap::pressed(int action, const InputSystem& input) const {
  return pressedOn(action, false, input) || pressedOn(action, true, input);
}

// True when any one binding is released, even while another binding of the same action is still
// down.
bool ActionMap::released(int action, const InputSystem& input) const {
  if (action < 0 || action >= size()) return false;
  for (const InputBinding& binding : bindings_[std::size_t(action)]) {
    if (binding.released(input)) return true;
  }
  return false;
}

// All or nothing: one binding in a slot of the wrong device, or a bad index, leaves the action's
// slots untouched and reports nothing. Clashes are let through.
void ActionMap::assign(int action, const BindingSlots& slots) {
  if (action < 0 || action >= size()) return;
  for (int s = 0; s < kBindingSlots; ++s) {
    if (!fitsSlot(slots[std::size_t(s)], s)) return;
  }
  bindings_[std::size_t(action)] = slots;
}

// Starting b after a visits each pair once and returns the lower index first. Pairs whose moments
// do not meet may share, and empty slots are passed over because two of them would compare equal.
std::optional<std::pair<int, int>> ActionMap::firstShared() const {
  for (int a = 0; a < size(); ++a) {
    for (const InputBinding& binding : bindings_[std::size_t(a)]) {
      if (binding.empty()) continue;
      for (int b = a + 1; b < size(); ++b) {
        if ((actions_[std::size_t(a)].when & actions_[std::size_t(b)].when) == 0) continue;
        const BindingSlots& other = bindings_[std::size_t(b)];
        for (const InputBinding& held : other) {
          if (held == binding) return std::pair{a, b};
        }
      }
    }
  }
  return std::nullopt;
}

// Writes the slots in order with single spaces, the form parseSlots() reads back. Position carries
// the slot number, so empty slots need a word too. An index out of range throws here.
std::string ActionMap::formatSlots(int action) const {
  std::string text;
  for (const InputBinding& binding : bindings_.at(std::size_t(action))) {
    if (!text.empty()) text += ' ';
    text += formatBinding(binding);
  }
  return text;
}

// Words fill the slots from left to right, so "key:W - pad:DpadUp -" sets slots 0 and 2 and leaves
// 1 and 3 empty. Extra spaces are skipped. On failure the result is empty and, if error is not
// null, it receives the reason.
std::optional<BindingSlots> ActionMap::parseSlots(std::string_view text, std::string* error) {
  BindingSlots slots;
  int slot = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    while (position < text.size() && text[position] == ' ') ++position;
    if (position >= text.size()) break;
    std::size_t end = text.find(' ', position);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(position, end - position);
    position = end;
    // Tested only once another word is found, so trailing spaces after the fourth binding are
    // accepted.
    if (slot >= kBindingSlots) {
      if (error) *error = "more than " + std::to_string(kBindingSlots) + " bindings";
      return std::nullopt;
    }
    const auto binding = parseBinding(word);
    if (!binding) {
      if (error) *error = "'" + std::string(word) + "' is not a binding";
      return std::nullopt;
    }
    if (!fitsSlot(*binding, slot)) {
      if (error) *error = "'" + std::string(word) + "' cannot sit in slot " + std::to_string(slot + 1);
      return std::nullopt;
    }
    slots[std::size_t(slot++)] = *binding;
  }
  // A short text is refused rather than padded with empty slots.
  if (slot != kBindingSlots) {
    if (error) *error = "expected " + std::to_string(kBindingSlots) + " bindings, found " + std::to_string(slot);
    return std::nullopt;
  }
  return slots;
}

// Parses into a separate copy and checks every binding for a clash before the one write at the
// end, so a refusal on the last word cannot leave the action half changed.
BindOutcome ActionMap::setSlots(int action, std::string_view text) {
  if (action < 0 || action >= size()) return {false, "No such control"};
  std::string error;
  const auto slots = parseSlots(text, &error);
  if (!slots) return {false, error};
  for (const InputBinding& binding : *slots) {
    if (const auto other = clashWith(action, binding)) return refusedBy(*other, binding);
  }
  bindings_[std::size_t(action)] = *slots;
  return {};
}

}  // namespace hp
