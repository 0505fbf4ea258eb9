/*
 * Gathers input events in a queue and applies them as one batch per Input phase, turning them into
 * held bits that persist and pressed and released bits that last one frame. onPhase clears the
 * one-frame bits, carries out a pending letting go, polls the sources and hands the batch to
 * apply, which updates the state and raises `applied` for listeners. UI commands, dialog answers
 * and control settings travel in the same queue but end in handlers set from outside. While one
 * source plays exclusively, events from elsewhere go to `withheld` and leave the state alone.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

namespace {

// The range check matters because std::bitset's operator[] does not check its index.
bool validKey(KeyCode key) {
  const int index = static_cast<int>(key);
  return key != KeyCode::None && index > 0 && index < kKeyCodeCount;
}

bool validButton(int button) { return button >= 0 && button < kMouseButtonCount; }

bool validPadButton(PadButton button) {
  const int index = static_cast<int>(button);
  return index >= 0 && index < kPadButtonCount;
}
std::size_t padIndex(PadButton button) { return static_cast<std::size_t>(button); }

std::size_t keyIndex(KeyCode key) { return static_cast<std::size_t>(key); }

}  // namespace

InputEvent InputEvent::keyChange(KeyCode key, bool down) {
  InputEvent e;
  e.type = Type::Key;
  e.key = key;
  e.down = down;
  return e;
}
InputEvent InputEvent::mouseButtonChange(int button, bool down) {
  InputEvent e;
  e.type = Type::MouseButton;
  e.button = button;
  e.down = down;
  return e;
}
InputEvent InputEvent::pointerMove(Vec2 position) {
  InputEvent e;
  e.type = Type::PointerMove;
  e.position = position;
  return e;
}
InputEvent InputEvent::touch(int fingerId, TouchPhase phase, Vec2 position) {
  InputEvent e;
  e.type = Type::Touch;
  e.fingerId = fingerId;
  e.phase = phase;
  e.position = position;
  return e;
}
InputEvent InputEvent::ui(UiCommand command) {
  InputEvent e;
  e.type = Type::Ui;
  e.command = std::move(command);
  return e;
}

InputEvent InputEvent::dialog(int button) {
  InputEvent e;
  e.type = Type::Dialog;
  // Every negative index becomes the one dismiss value, so -5 and -1 act alike and
  // dispatchDialogAnswer needs to compare with just kDismissDialog.
  e.dialogButton = button < 0 ? kDismissDialog : button;
  return e;
}
InputEvent InputEvent::padButtonChange(PadButton button, bool down) {
  InputEvent e;
  e.type = Type::PadButton;
  e.padButton = button;
  e.down = down;
  return e;
}
InputEvent InputEvent::padConnection(bool connected, PadStyle style, std::string name) {
  InputEvent e;
  e.type = Type::PadConnection;
  e.down = connected;
  e.padStyle = style;
  e.name = std::move(name);
  return e;
}
InputEvent InputEvent::control(std::string name, std::string value) {
  InputEvent e;
  e.type = Type::Control;
  e.name = std::move(name);
  e.value = std::move(value);
  return e;
}

void InputSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  // This must come before letGoOfEverything, or the released bits set there would be wiped at
  // once.
  beginFrame();
  // Counted before any event is applied, because currentFrame() is this count minus one: in the
  // first frame it becomes 1 and the events carry index 0.
  ++framesApplied_;
  if (letGoPending_) {
    // Cleared before the releases run: a listener of `applied` may start or end exclusive play,
    // and the request it sets must survive until the next frame.
    letGoPending_ = false;
    letGoOfEverything();
  }
  // What was queued since the last frame (the platform, a test) comes first, as it came first.
  std::vector<InputEvent> withheldEvents;
  // Exclusivity depends on when an event was queued, not on who sent it. Everything queued before
  // polling is withheld, even if the exclusive source queued it outside its poll.
  if (exclusive_) {
    withheldEvents = std::move(pending_);
    pending_.clear();
  }
  // A source may add or remove sources while it is polled: work on a snapshot.
  const auto sources = sources_;
  for (const auto& source : sources) {
    // Marks where this source's events begin. With 2 events queued and 3 more added by the poll,
    // entries 2 to 4 are moved to the withheld list and the queue shrinks back to 2.
    const std::size_t before = pending_.size();
    source->poll(*this);
    if (exclusive_ && source != exclusive_) {
      withheldEvents.insert(withheldEvents.end(), std::make_move_iterator(pending_.begin() + std::ptrdiff_t(before)),
                            std::make_move_iterator(pending_.end()));
      pending_.resize(before);
    }
    // The final events of a finished source still count, since they are already in the queue or
    // the withheld list.
    if (source->finished()) removeSource(*source);
  }
  // Events queued by what runs below (a UI handler pressing keys) belong to the next frame.
  auto events = std::move(pending_);
  pending_.clear();
  for (const InputEvent& event : events) apply(event);
  // Raised after the batch, so a listener that ends exclusive play here cannot change what this
  // frame applied.
  for (const InputEvent& event : withheldEvents) withheld.raise(event);
}

// A source already in the list is not added again, which would poll it twice a frame. The letting
// go waits for the next Input phase so that held state does not change in the middle of a frame. A
// previous exclusive source stays in the list, but its events are now withheld.
void InputSystem::playExclusively(std::shared_ptr<InputSource> source) {
  if (!source) return;
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
  exclusive_ = std::move(source);
  letGoPending_ = true;
}

void InputSystem::endExclusive() {
  if (!exclusive_) return;
  exclusive_.reset();
  letGoPending_ = true;
}

// Releases go through apply, so they set the released bits and raise `applied` just as a player's
// own would. Touches are only marked Canceled; the next beginFrame removes them.
void InputSystem::letGoOfEverything() {
  for (std::size_t i = 0; i < state_.held.size(); ++i) {
    if (state_.held[i]) apply(InputEvent::keyChange(static_cast<KeyCode>(i), false));
  }
  for (int b = 0; b < kMouseButtonCount; ++b) {
    if (state_.mouseHeld[std::size_t(b)]) apply(InputEvent::mouseButtonChange(b, false));
  }
  for (int b = 0; b < kPadButtonCount; ++b) {
    if (state_.padHeld[std::size_t(b)]) apply(InputEvent::padButtonChange(static_cast<PadButton>(b), false));
  }
  for (Touch& t : state_.touches) t.phase = TouchPhase::Canceled;
}

void InputSystem::setPointerOverUI(bool over) { storePointerOverUI(pointerOverride_.value_or(over)); }

// Clearing the override keeps the last stored value until setPointerOverUI is next called.
void InputSystem::overridePointerOverUI(std::optional<bool> over) {
  pointerOverride_ = over;
  if (over) storePointerOverUI(*over);
}

// Raises an event on a change only, so the UI can call in every frame without flooding listeners.
// The state is stored first, so a listener reads the new value.
void InputSystem::storePointerOverUI(bool over) {
  if (state_.pointerOverUI == over) return;
  state_.pointerOverUI = over;
  InputEvent event;
  event.type = InputEvent::Type::PointerOverUi;
  event.down = over;
  applied.raise(currentFrame(), event);
}

void InputSystem::beginFrame() {
  state_.pressed.reset();
  state_.released.reset();
  state_.mousePressed.reset();
  state_.mouseReleased.reset();
  state_.padPressed.reset();
  state_.padReleased.reset();
  // Finished touches stay readable for one whole frame: one that ends in frame 5 is erased at the
  // start of frame 6. Erasing must come before the loop below, which would otherwise turn Ended
  // into Stationary and keep the touch alive.
  std::erase_if(state_.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : state_.touches) t.phase = TouchPhase::Stationary;
}

void InputSystem::addSource(std::shared_ptr<InputSource> source) {
  if (source) sources_.push_back(std::move(source));
}

// Matches by address and drops every entry for the source. Removing the exclusive one also ends
// exclusive play, so a source that finishes hands input back by itself.
void InputSystem::removeSource(const InputSource& source) {
  std::erase_if(sources_, [&source](const auto& s) { return s.get() == &source; });
  if (exclusive_.get() == &source) endExclusive();
}

void InputSystem::queue(InputEvent event) { pending_.push_back(std::move(event)); }

// In this switch, `break` leads to the raise at the bottom and `return` skips it, either because
// the event changed nothing or because a helper has already raised it. A new case must choose
// accordingly.
void InputSystem::apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::Key: {
      if (!validKey(event.key)) {
        Debug::warning("Input: ignored a key event without a key");
        return;
      }
      const std::size_t i = keyIndex(event.key);
      if (state_.held[i] == event.down) return;  // key repeat, or a release of a key never pressed
      // A later change in the same batch does not clear the earlier one-frame bit. A held key that
      // is released and pressed again within one batch ends held, with both pressed and released
      // set.
      state_.held[i] = event.down;
      (event.down ? state_.pressed : state_.released)[i] = true;
      // Only presses switch the device, so letting go of a key after picking up the pad does not
      // switch it back. Mouse presses count as Keyboard too.
      if (event.down) state_.lastDevice = InputDevice::Keyboard;
      break;
    }
    case InputEvent::Type::MouseButton: {
      if (!validButton(event.button)) {
        Debug::warning("Input: ignored mouse button " + std::to_string(event.button));
        return;
      }
      const auto b = static_cast<std::size_t>(event.button);
      if (state_.mouseHeld[b] == event.down) return;
      state_.mouseHeld[b] = event.down;
      (event.down ? state_.mousePressed : state_.mouseReleased)[b] = true;
      if (event.down) state_.lastDevice = InputDevice::Keyboard;
      break;
    }
    case InputEvent::Type::PadButton: {
      if (!validPadButton(event.padButton)) {
        Debug::warning("Input: ignored a pad button outside the known ones");
        return;
      }
      const std::size_t i = padIndex(event.padButton);
      if (state_.padHeld[i] == event.down) return;
      state_.padHeld[i] = event.down;
      (event.down ? state_.padPressed : state_.padReleased)[i] = true;
      if (event.down) state_.lastDevice = InputDevice::Pad;
      break;
    }
    case InputEvent::Type::PadConnection:
      if (!applyPadConnection(event)) return;
      break;
    case InputEvent::Type::Control: {
      if (!controlHandler_) {
        Debug::error("Input: nothing takes the control setting \"" + event.name + "\"");
        return;
      }
      // A refused setting returns before the raise, so listeners of `applied` hear only of
      // settings that took effect.
      const std::string error = controlHandler_(event.name, event.value);
      if (!error.empty()) {
        Debug::error("Input: control setting \"" + event.name + "\" not applied: " + error);
        return;
      }
      break;
    }
    // Pointer moves and touches leave lastDevice as it was.
    case InputEvent::Type::PointerMove: state_.mousePosition = event.position; break;
    case InputEvent::Type::Touch: applyTouch(event); break;
    case InputEvent::Type::Ui: dispatchUiCommand(event.command); return;  // raised by dispatchUiCommand
    case InputEvent::Type::Dialog: dispatchDialogAnswer(event.dialogButton); return;
    case InputEvent::Type::PointerOverUi: return;  // raised, never queued
  }
  applied.raise(currentFrame(), event);
}

// Pads are counted, not identified, and share one set of button bits. When one of two pads goes,
// everything held on either is released. padStyle is that of the pad connected last and does not
// change on a disconnect.
bool InputSystem::applyPadConnection(const InputEvent& event) {
  if (event.down) {
    ++state_.padsConnected;
    state_.padStyle = event.padStyle;
    // A player who plugs a pad in means to play with it.
    state_.lastDevice = InputDevice::Pad;
  } else {
    // A disconnect with no pad counted is dropped without an event, which keeps the count from
    // going below zero.
    if (state_.padsConnected == 0) return false;
    --state_.padsConnected;
    // Whatever the pads held is let go at once: a trick held on a pad that went must not stay held.
    for (int b = 0; b < kPadButtonCount; ++b) {
      if (!state_.padHeld[std::size_t(b)]) continue;
      state_.padHeld[std::size_t(b)] = false;
      state_.padReleased[std::size_t(b)] = true;
      applied.raise(currentFrame(), InputEvent::padButtonChange(PadButton(b), false));
    }
    // With a pad still connected, the last used device stays as it was.
    if (state_.padsConnected == 0) state_.lastDevice = InputDevice::Keyboard;
  }
  applied.raise(currentFrame(), event);
  padConnectionChanged.raise(event.down);
  return false;  // raised here, after the releases it caused
}

// Keeps at most one entry per finger id. A repeated Began replaces the old entry and moves it to
// the end of the list, so an index into the list does not identify a finger.
void InputSystem::applyTouch(const InputEvent& event) {
  auto it = std::find_if(state_.touches.begin(), state_.touches.end(),
                         [id = event.fingerId](const Touch& t) { return t.fingerId == id; });
  switch (event.phase) {
    case TouchPhase::Began:
      if (it != state_.touches.end()) state_.touches.erase(it);
      state_.touches.push_back({event.fingerId, event.position, TouchPhase::Began});
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (it == state_.touches.end()) {
        // The platform lost the start of this touch; it still counts as a new one.
        state_.touches.push_back({event.fingerId, event.position, TouchPhase::Began});
      } else {
        it->position = event.position;
        // A touch that began in this batch stays Began even if it also moved, so readers do not
        // miss its start. Began at (10,10) and then Moved to (12,10) reads as Began at (12,10).
        if (it->phase != TouchPhase::Began && event.phase == TouchPhase::Moved) it->phase = TouchPhase::Moved;
      }
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // The end of an unknown finger leaves the list alone. A known touch ends even if it began in
      // this batch, and then reads only as Ended.
      if (it == state_.touches.end()) return;
      it->position = event.position;
      it->phase = event.phase;
      break;
  }
}

void InputSystem::dispatchUiCommand(const UiCommand& command) {
  // Raised before the handler runs, so listeners hear the command even if nothing receives it, and
  // hear it ahead of anything the handler causes.
  applied.raise(currentFrame(), InputEvent::ui(command));
  const std::string what = std::string(toString(command.kind)) + " \"" + command.objectName + "\"";
  if (!uiHandler_) {
    Debug::error("Input: no UI event system to receive " + what);
    return;
  }
  if (!uiHandler_(command)) Debug::error("Input: no UI object named \"" + command.objectName + "\" for " + what);
}

void InputSystem::dispatchDialogAnswer(int button) {
  applied.raise(currentFrame(), InputEvent::dialog(button));
  const std::string what = button == InputEvent::kDismissDialog
                               ? std::string("dismiss the dialog")
                               : "answer the dialog with button " + std::to_string(button);
  if (!dialogHandler_) {
    Debug::error("Input: no dialogs to " + what);
    return;
  }
  if (!dialogHandler_(button)) Debug::error("Input: could not " + what);
}

// Ids count up from 1 and are not reused after a removal, so a stale id cannot remove a newer
// blocker.
int InputSystem::addPointerBlocker(std::function<std::string()> blocker) {
  pointerBlockers_.emplace_back(nextPointerBlocker_, std::move(blocker));
  return nextPointerBlocker_++;
}

void InputSystem::removePointerBlocker(int id) {
  std::erase_if(pointerBlockers_, [id](const auto& entry) { return entry.first == id; });
}

// Asks the blockers in the order they were added, and the first non-empty answer wins. An empty
// function is skipped because calling it would throw. A blocker must not add or remove blockers
// while it is asked, as that would invalidate this loop.
std::string InputSystem::pointerBlocker() const {
  for (const auto& [id, blocker] : pointerBlockers_) {
    if (!blocker) continue;
    if (std::string what = blocker(); !what.empty()) return what;
  }
  return {};
}

// Raised at once and not passed to uiHandler_, because the UI has already acted on the press. The
// flag lets listeners tell it from a command that came through the queue.
void InputSystem::reportUiCommand(const UiCommand& command) {
  InputEvent event = InputEvent::ui(command);
  event.reportedByUi = true;
  applied.raise(currentFrame(), event);
}

// In all these getters the validity check comes first and short-circuits, so a bad key or button
// reads as false and never reaches the bitset.
bool InputSystem::getKey(KeyCode key) const { return validKey(key) && state_.held[keyIndex(key)]; }
bool InputSystem::getKeyDown(KeyCode key) const { return validKey(key) && state_.pressed[keyIndex(key)]; }
bool InputSystem::getKeyUp(KeyCode key) const { return validKey(key) && state_.released[keyIndex(key)]; }
bool InputSystem::getMouseButton(int b) const { return validButton(b) && state_.mouseHeld[std::size_t(b)]; }
bool InputSystem::getMouseButtonDown(int b) const { return validButton(b) && state_.mousePressed[std::size_t(b)]; }
bool InputSystem::getMouseButtonUp(int b) const { return validButton(b) && state_.mouseReleased[std::size_t(b)]; }
bool InputSystem::getPadButton(PadButton b) const { return validPadButton(b) && state_.padHeld[padIndex(b)]; }
bool InputSystem::getPadButtonDown(PadButton b) const { return validPadButton(b) && state_.padPressed[padIndex(b)]; }
bool InputSystem::getPadButtonUp(PadButton b) const { return validPadButton(b) && state_.padReleased[padIndex(b)]; }
// Looks at this frame's presses only: a key held since an earlier frame does not count, nor does a
// touch.
bool InputSystem::anyPressed() const {
  return state_.pressed.any() || state_.mousePressed.any() || state_.padPressed.any();
}

// Skips controlHandler_, so the setting is reported without being applied a second time.
void InputSystem::reportControl(const std::string& name, const std::string& value) {
  applied.raise(currentFrame(), InputEvent::control(name, value));
}

std::vector<std::pair<std::string, std::string>> InputSystem::controlSnapshot() const {
  return controlSnapshot_ ? controlSnapshot_() : std::vector<std::pair<std::string, std::string>>{};
}

// The flag changes before the event is raised, so a listener asking replaying() gets the new
// answer. Each call raises replayStarted, whereas markReplayOver does nothing unless a replay is
// marked.
void InputSystem::markReplaying() {
  replaying_ = true;
  replayStarted.raise();
}

void InputSystem::markReplayOver() {
  if (!replaying_) return;
  replaying_ = false;
  replayEnded.raise();
}

// A request made with no pad connected is dropped, not kept for later. The strengths and duration
// are passed on without clamping.
void InputSystem::rumble(const Rumble& rumble) {
  if (rumbleHandler_ && state_.padsConnected > 0) rumbleHandler_(rumble);
}

namespace Input {
// The world is looked up on each call, so these functions follow whichever world is current.
InputSystem& system() { return World::current().get<InputSystem>(); }
bool getKey(KeyCode key) { return system().getKey(key); }
bool getKeyDown(KeyCode key) { return system().getKeyDown(key); }
bool getKeyUp(KeyCode key) { return system().getKeyUp(key); }
bool getMouseButton(int button) { return system().getMouseButton(button); }
bool getMouseButtonDown(int button) { return system().getMouseButtonDown(button); }
bool getMouseButtonUp(int button) { return system().getMouseButtonUp(button); }
Vec2 mousePosition() { return system().mousePosition(); }
bool isPointerOverUI() { return system().isPointerOverUI(); }
void setPointerOverUI(bool over) { system().setPointerOverUI(over); }
// This refers to the live list, which changes in the next Input phase; copy it to keep touches
// across frames.
const std::vector<Touch>& touches() { return system().touches(); }
int touchCount() { return static_cast<int>(system().touches().size()); }
bool gamepadConnected() { return system().gamepadCount() > 0; }
void pressKey(KeyCode key) { system().pressKey(key); }
void releaseKey(KeyCode key) { system().releaseKey(key); }
void pressMouseButton(int button) { system().pressMouseButton(button); }
void releaseMouseButton(int button) { system().releaseMouseButton(button); }
void setMousePosition(Vec2 pixels) { system().setMousePosition(pixels); }
bool getPadButton(PadButton button) { return system().getPadButton(button); }
bool getPadButtonDown(PadButton button) { return system().getPadButtonDown(button); }
bool getPadButtonUp(PadButton button) { return system().getPadButtonUp(button); }
void rumble(const Rumble& rumble) { system().rumble(rumble); }
void pressPadButton(PadButton button) { system().pressPadButton(button); }
void releasePadButton(PadButton button) { system().releasePadButton(button); }
}  // namespace Input

}  // namespace hp
