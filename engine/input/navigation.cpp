/*
 * Turns bound keys and pad buttons into menu commands once a frame, in the Input phase. onPhase
 * asks the action map about each command and leaves the answer in fired_ until the next frame;
 * directions also run a repeat timer. The value of a NavCommand is at once its index in
 * definitions(), its action number in the map and its place in the arrays, so these orders must
 * agree.
 */
#include "engine/input/navigation.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace hp {

namespace {

// Fills the slots in the order key, second key, pad button, second pad button. KeyCode::None or an
// empty padAlt leaves a slot with a default binding.
BindingSlots slots(KeyCode key, KeyCode alt, PadButton pad, std::optional<PadButton> padAlt) {
  return {InputBinding::key(key), alt == KeyCode::None ? InputBinding{} : InputBinding::key(alt),
          InputBinding::pad(pad), padAlt ? InputBinding::pad(*padAlt) : InputBinding{}};
}

// Holds as long as the four directions come first in NavCommand.
bool isDirection(int command) { return command <= static_cast<int>(NavCommand::Right); }

}  // namespace

NavigationActions::NavigationActions(World& world) : world_(world), map_(definitions()) {
  // Created after the input system, so this frame's input is applied before it is read here.
  world_.get<InputSystem>();
}

const char* NavigationActions::id(NavCommand command) {
  switch (command) {
    case NavCommand::Up: return "MENU_UP";
    case NavCommand::Down: return "MENU_DOWN";
    case NavCommand::Left: return "MENU_LEFT";
    case NavCommand::Right: return "MENU_RIGHT";
    case NavCommand::Submit: return "MENU_PRESS";
    case NavCommand::Cancel: return "MENU_BACK";
    case NavCommand::Count: break;
  }
  return "";
}

std::vector<ActionDefinition> NavigationActions::definitions() {
  using K = KeyCode;
  using P = PadButton;
  // Listed in NavCommand order, because commandOf casts an action's index straight to a command.
  return {
      {id(NavCommand::Up), "Menu up", slots(K::UpArrow, K::W, P::DpadUp, P::StickUp)},
      {id(NavCommand::Down), "Menu down", slots(K::DownArrow, K::S, P::DpadDown, P::StickDown)},
      {id(NavCommand::Left), "Menu left", slots(K::LeftArrow, K::A, P::DpadLeft, P::StickLeft)},
      {id(NavCommand::Right), "Menu right", slots(K::RightArrow, K::D, P::DpadRight, P::StickRight)},
      {id(NavCommand::Submit), "Menu press", slots(K::Return, K::Space, P::South, std::nullopt)},
      {id(NavCommand::Cancel), "Menu back", slots(K::Escape, K::None, P::East, std::nullopt)},
  };
}

std::optional<NavCommand> NavigationActions::commandOf(const InputBinding& binding) const {
  if (const auto action = map_.actionBoundTo(binding)) return static_cast<NavCommand>(*action);
  return std::nullopt;
}

void NavigationActions::onPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  const InputSystem& input = world_.get<InputSystem>();
  // Real time: menus over a paused run still repeat.
  const float dt = static_cast<float>(world_.time().unscaledDeltaTime);
  for (int c = 0; c < kNavCommandCount; ++c) {
    const auto i = std::size_t(c);
    fired_[i] = map_.pressed(c, input);
    if (!isDirection(c)) continue;
    // A fresh press or a release restarts the timer, so the first repeat comes a full kRepeatAfter
    // later.
    if (fired_[i] || !map_.held(c, input)) {
      heldFor_[i] = 0;
      nextRepeat_[i] = kRepeatAfter;
      continue;
    }
    heldFor_[i] += dt;
    if (heldFor_[i] >= nextRepeat_[i]) {
      fired_[i] = true;
      // Moving the mark on by a step, instead of restarting the timer, keeps the rhythm at 0.4,
      // 0.52, 0.64 seconds whatever the frame length. A long frame still fires once: after 0.5
      // seconds the next mark is 0.52, which the following frame may reach.
      nextRepeat_[i] += kRepeatEvery;
    }
  }
}

}  // namespace hp
