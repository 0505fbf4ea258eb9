/*
 * Turns alerts and rating requests into dialogs on the shared queue, where they wait behind any
 * already open.
 */
#include "engine/services/local_dialog_services.h"

#include <algorithm>

#include "engine/core/debug.h"

namespace hp {

void LocalAlerts::showAlert(const std::string& title, const std::string& message) {
  Debug::log("Alert: " + title + " - " + message);
  ModalDialog dialog;
  dialog.kind = DialogKind::Alert;
  dialog.title = title;
  dialog.message = message;
  dialog.buttons = {"OK"};
  dialogs_.show(std::move(dialog));
}

void LocalStoreRating::requestRating() {
  const auto& open = dialogs_.dialogs();
  // Looks through the whole queue, not only the front, since a prompt may still be waiting behind
  // another dialog.
  if (std::any_of(open.begin(), open.end(), [](const ModalDialog& d) { return d.kind == DialogKind::RatingPrompt; })) {
    Debug::log("Store rating: a prompt is already open");
    return;
  }
  Debug::log("Store rating: asking the player");
  ModalDialog dialog;
  dialog.kind = DialogKind::RatingPrompt;
  dialog.title = kTitle;
  dialog.message = kMessage;
  dialog.buttons = {kRateButton, kLaterButton};
  // Index 1 is kLaterButton: dismissing the prompt counts as putting it off.
  dialog.dismissButton = 1;
  dialog.onResult = [](int, const std::string& label) {
    Debug::log("Store rating: the player chose \"" + label + "\"");
  };
  dialogs_.show(std::move(dialog));
}

}  // namespace hp
