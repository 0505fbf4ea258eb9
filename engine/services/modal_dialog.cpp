#include "engine/services/modal_dialog.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/dialog_view.h"
#include "engine/ui/focus_navigator.h"

namespace hp {

DialogQueue::DialogQueue(World& world) : world_(world) {
  // Made first, the input system outlives this queue.
  world_.get<InputSystem>().setDialogHandler([this](int button) {
    if (button == InputEvent::kDismissDialog) return dismiss();
    return answer(button);
  });
  World* owner = &world;
  world_.get<FocusNavigator>().addBlocker([owner] {
    const auto* dialogs = owner->find<DialogQueue>();
    return dialogs && dialogs->hasOpenDialog();
  });
  // The platform draws the dialog over the UI and takes the pointer's presses for it, so a
  // press of a button by name cannot reach one beneath it either. Drawn as UI (DialogView), the
  // dialog's backdrop covers the rest, and its own buttons take presses by name.
  world_.get<InputSystem>().addPointerBlocker([owner]() -> std::string {
    const auto* dialogs = owner->find<DialogQueue>();
    const ModalDialog* dialog = dialogs ? dialogs->current() : nullptr;
    if (!dialog || owner->findObjectOfType<DialogView>()) return {};
    return "the dialog \"" + dialog->title + "\"";
  });
}

DialogQueue::~DialogQueue() {
  if (auto* input = world_.find<InputSystem>()) input->clearDialogHandler();
}

std::uint64_t DialogQueue::show(ModalDialog dialog) {
  if (dialog.buttons.empty()) dialog.buttons.push_back("OK");  // a dialog must be closable
  if (dialog.dismissButton < 0 || dialog.dismissButton >= static_cast<int>(dialog.buttons.size())) {
    dialog.dismissButton = 0;
  }
  dialog.id = nextId_++;
  const std::uint64_t id = dialog.id;
  dialogs_.push_back(std::move(dialog));
  if (dialogs_.size() == 1) focusFront();
  changed.raise();
  return id;
}

bool DialogQueue::answer(int index) {
  if (dialogs_.empty()) {
    Debug::warning("Dialog: answer " + std::to_string(index) + " with no dialog open");
    return false;
  }
  if (index < 0 || index >= static_cast<int>(dialogs_.front().buttons.size())) {
    Debug::warning("Dialog \"" + dialogs_.front().title + "\" has no button " + std::to_string(index));
    return false;
  }
  // Off the queue before the callback runs: it may open the next dialog.
  ModalDialog closed = std::move(dialogs_.front());
  dialogs_.pop_front();
  // The next dialog keeps showing the focus if the player was moving it with keys or a pad.
  const bool shown = focusShown_;
  focusFront();
  focusShown_ = shown && !dialogs_.empty();
  changed.raise();
  if (closed.onResult) closed.onResult(index, closed.buttons[static_cast<std::size_t>(index)]);
  return true;
}

void DialogQueue::focusFront() {
  focus_ = dialogs_.empty() ? 0 : dialogs_.front().dismissButton;
  focusShown_ = false;
}

void DialogQueue::moveFocus(int step) {
  if (dialogs_.empty()) return;
  const int count = static_cast<int>(dialogs_.front().buttons.size());
  focus_ = ((focus_ + step) % count + count) % count;
  focusShown_ = true;
  changed.raise();
}

bool DialogQueue::dismiss() {
  if (dialogs_.empty()) return false;
  return answer(dialogs_.front().dismissButton);
}

}  // namespace hp
