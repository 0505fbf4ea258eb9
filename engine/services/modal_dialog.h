#pragma once
// In-game modal dialogs as data: a queue of dialogs that the UI draws, front first, and answers
// when the player clicks. Alerts, the rating prompt and the leaderboard panel all come through it.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace hp {

class World;

enum class DialogKind { Alert, RatingPrompt, Leaderboard };

struct ModalDialog {
  DialogKind kind = DialogKind::Alert;
  std::string title;
  std::string message;
  /// Table rows under the message (the leaderboard's ranks), drawn one per line.
  std::vector<std::string> lines;
  std::vector<std::string> buttons{"OK"};
  /// The answer when the dialog is dismissed without choosing a button (a click elsewhere on it,
  /// Escape).
  int dismissButton = 0;
  /// Called once with the index and label of the chosen button. Capture Refs, not raw pointers:
  /// the dialog may be answered after its requester is gone.
  std::function<void(int button, const std::string& label)> onResult;
  std::uint64_t id = 0;  // assigned by the queue
};

class World;

class DialogQueue : public System {
 public:
  /// Answers arriving through the world's input (timelines, the desktop's clicks) reach the
  /// dialog on screen, and while one is open it takes the keys and pads from the UI's focus
  /// navigation.
  explicit DialogQueue(World& world);
  ~DialogQueue() override;
  DialogQueue(const DialogQueue&) = delete;
  DialogQueue& operator=(const DialogQueue&) = delete;

  /// Queues a dialog behind any already open and returns its id.
  std::uint64_t show(ModalDialog dialog);
  /// The dialog on screen, or null.
  const ModalDialog* current() const { return dialogs_.empty() ? nullptr : &dialogs_.front(); }
  bool hasOpenDialog() const { return !dialogs_.empty(); }
  std::size_t size() const { return dialogs_.size(); }
  const std::deque<ModalDialog>& dialogs() const { return dialogs_; }

  /// The player chose button `index` of the current dialog. False (with a warning) when no
  /// dialog is open or the index is not one of its buttons.
  bool answer(int index);
  /// A click on the dialog outside its buttons: answers with its dismiss button.
  bool dismiss();
  /// Closes every open dialog without answers (leaving a scene that owned them is not one).
  void clear() { dialogs_.clear(); }

  /// The button that keys and pads act on: the dismiss button when a dialog comes up.
  int focusedButton() const { return focus_; }
  /// Moves the focus `step` buttons along the row, wrapping round, and shows it.
  void moveFocus(int step);
  /// Keys or a pad moved the focus on this dialog: the view rings the focused button.
  bool focusShown() const { return focusShown_; }

  /// Raised after a dialog is queued or closed, for a view that redraws only on change.
  Event<> changed;

 private:
  void focusFront();

  World& world_;
  std::deque<ModalDialog> dialogs_;
  std::uint64_t nextId_ = 1;
  int focus_ = 0;
  bool focusShown_ = false;
};

}  // namespace hp
