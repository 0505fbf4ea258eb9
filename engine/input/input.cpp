#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/world.h"

namespace hp {

namespace {

bool validKey(KeyCode key) {
  const int index = static_cast<int>(key);
  return key != KeyCode::None && index > 0 && index < kKeyCodeCount;
}

bool validButton(int button) { return button >= 0 && button < kMouseButtonCount; }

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
  e.dialogButton = button < 0 ? kDismissDialog : button;
  return e;
}

void InputSystem::onPhase(FramePhase phase) {
  if (phase != FramePhase::Input) return;
  beginFrame();
  ++framesApplied_;
  // A source may add or remove sources while it is polled: work on a snapshot.
  const auto sources = sources_;
  for (const auto& source : sources) {
    source->poll(*this);
    if (source->finished()) removeSource(*source);
  }
  // Events queued by what runs below (a UI handler pressing keys) belong to the next frame.
  auto events = std::move(pending_);
  pending_.clear();
  for (const InputEvent& event : events) apply(event);
}

void InputSystem::beginFrame() {
  state_.pressed.reset();
  state_.released.reset();
  state_.mousePressed.reset();
  state_.mouseReleased.reset();
  std::erase_if(state_.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : state_.touches) t.phase = TouchPhase::Stationary;
}

void InputSystem::addSource(std::shared_ptr<InputSource> source) {
  if (source) sources_.push_back(std::move(source));
}

void InputSystem::removeSource(const InputSource& source) {
  std::erase_if(sources_, [&source](const auto& s) { return s.get() == &source; });
}

void InputSystem::queue(InputEvent event) { pending_.push_back(std::move(event)); }

void InputSystem::apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::Key: {
      if (!validKey(event.key)) {
        Debug::warning("Input: ignored a key event without a key");
        return;
      }
      const std::size_t i = keyIndex(event.key);
      if (state_.held[i] == event.down) return;  // key repeat, or a release of a key never pressed
      state_.held[i] = event.down;
      (event.down ? state_.pressed : state_.released)[i] = true;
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
      break;
    }
    case InputEvent::Type::PointerMove: state_.mousePosition = event.position; break;
    case InputEvent::Type::Touch: applyTouch(event); break;
    case InputEvent::Type::Ui: dispatchUiCommand(event.command); return;  // raised by dispatchUiCommand
    case InputEvent::Type::Dialog: dispatchDialogAnswer(event.dialogButton); return;
  }
  applied.raise(currentFrame(), event);
}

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
        if (it->phase != TouchPhase::Began && event.phase == TouchPhase::Moved) it->phase = TouchPhase::Moved;
      }
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (it == state_.touches.end()) return;
      it->position = event.position;
      it->phase = event.phase;
      break;
  }
}

void InputSystem::dispatchUiCommand(const UiCommand& command) {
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

void InputSystem::reportUiCommand(const UiCommand& command) {
  InputEvent event = InputEvent::ui(command);
  event.reportedByUi = true;
  applied.raise(currentFrame(), event);
}

bool InputSystem::getKey(KeyCode key) const { return validKey(key) && state_.held[keyIndex(key)]; }
bool InputSystem::getKeyDown(KeyCode key) const { return validKey(key) && state_.pressed[keyIndex(key)]; }
bool InputSystem::getKeyUp(KeyCode key) const { return validKey(key) && state_.released[keyIndex(key)]; }
bool InputSystem::getMouseButton(int b) const { return validButton(b) && state_.mouseHeld[std::size_t(b)]; }
bool InputSystem::getMouseButtonDown(int b) const { return validButton(b) && state_.mousePressed[std::size_t(b)]; }
bool InputSystem::getMouseButtonUp(int b) const { return validButton(b) && state_.mouseReleased[std::size_t(b)]; }

namespace Input {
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
const std::vector<Touch>& touches() { return system().touches(); }
int touchCount() { return static_cast<int>(system().touches().size()); }
bool gamepadConnected() { return system().gamepadCount() > 0; }
void pressKey(KeyCode key) { system().pressKey(key); }
void releaseKey(KeyCode key) { system().releaseKey(key); }
void pressMouseButton(int button) { system().pressMouseButton(button); }
void releaseMouseButton(int button) { system().releaseMouseButton(button); }
void setMousePosition(Vec2 pixels) { system().setMousePosition(pixels); }
}  // namespace Input

}  // namespace hp
