#pragma once
// Keyboard, mouse, touch and pointer-over-UI state of the current frame, read through the static
// Input facade.
//
// Timing: press/release/move/touch calls (from an InputSource, a test or the platform) are queued
// and take effect at the start of the next frame, in FramePhase::Input, so every component sees
// the same state for a whole frame. A key pressed and released before the same frame reads as
// down and up in that frame, but never as held.
//
// Pointer coordinates are pixels with the origin at the BOTTOM-LEFT corner of the screen, +x right
// and +y up (the engine's +Y up); the platform flips its window coordinates into this.
//
// Gamepads arrive as pad buttons (engine/input/pad_button.h): every connected pad feeds the same
// set, the platform says when one comes or goes, and rumble requests go back to the platform.
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"
#include "engine/input/pad_button.h"
#include "engine/input/ui_command.h"

namespace hp {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};  // pixels, origin bottom-left
  TouchPhase phase = TouchPhase::Began;
};

/// Mouse buttons: 0 primary, 1 secondary, 2 middle.
inline constexpr int kMouseButtonCount = 3;

/// Which hands the player used last: the keyboard and mouse, or a gamepad. Hints name the keys or
/// the pad's buttons by it.
enum class InputDevice { Keyboard, Pad };

/// A rumble of every connected pad that can: motor strengths 0..1 for `seconds`.
struct Rumble {
  float low = 0.5f;   // the heavy motor
  float high = 0.5f;  // the light motor
  float seconds = 0.2f;
};

/// One thing the player did, as the input system applies it at the start of a frame.
struct InputEvent {
  /// PointerOverUi is never queued: it is raised (through `applied`) when the pointer crosses
  /// onto the interface or off it, with `down` telling which.
  enum class Type {
    Key,
    MouseButton,
    PointerMove,
    Touch,
    Ui,
    Dialog,
    PadButton,
    PadConnection,
    Control,
    PointerOverUi
  };
  Type type = Type::Key;
  KeyCode key = KeyCode::None;             // Key
  int button = 0;                          // MouseButton
  PadButton padButton = PadButton::South;  // PadButton
  bool down = false;                       // Key, MouseButton, PadButton; PadConnection: connected;
                                           // PointerOverUi: over it
  PadStyle padStyle = PadStyle::Generic;   // PadConnection
  std::string name;                        // PadConnection: the pad's; Control: the setting's
  std::string value;                       // Control
  Vec2 position{0, 0};                     // PointerMove, Touch
  int fingerId = 0;                        // Touch
  TouchPhase phase = TouchPhase::Began;    // Touch: Began, Moved, Ended or Canceled
  UiCommand command;                       // Ui
  bool reportedByUi = false;               // Ui: the player's own pointer, not a replayed command
  int dialogButton = kDismissDialog;       // Dialog: the button chosen, or kDismissDialog

  static constexpr int kDismissDialog = -1;

  static InputEvent keyChange(KeyCode key, bool down);
  static InputEvent mouseButtonChange(int button, bool down);
  static InputEvent pointerMove(Vec2 position);
  static InputEvent touch(int fingerId, TouchPhase phase, Vec2 position);
  static InputEvent ui(UiCommand command);
  static InputEvent dialog(int button);
  static InputEvent padButtonChange(PadButton button, bool down);
  static InputEvent padConnection(bool connected, PadStyle style, std::string name);
  static InputEvent control(std::string name, std::string value);
};

/// Receives the answers to the open dialog; false when there is no dialog or no such button.
using DialogAnswerHandler = std::function<bool(int button)>;
/// Applies a control setting a timeline carries ("TRICK_UP" with its keys, "GameSpeed" 75);
/// returns what is wrong with it, or "" once applied.
using ControlHandler = std::function<std::string(const std::string& name, const std::string& value)>;
/// Every control setting as it is now, for the start of a recording.
using ControlSnapshot = std::function<std::vector<std::pair<std::string, std::string>>()>;

/// The state every component reads during one frame.
struct InputState {
  std::bitset<kKeyCodeCount> held, pressed, released;
  std::bitset<kMouseButtonCount> mouseHeld, mousePressed, mouseReleased;
  std::bitset<kPadButtonCount> padHeld, padPressed, padReleased;
  int padsConnected = 0;
  PadStyle padStyle = PadStyle::Generic;
  InputDevice lastDevice = InputDevice::Keyboard;
  Vec2 mousePosition{0, 0};
  bool pointerOverUI = false;
  std::vector<Touch> touches;
};

class InputSystem : public System {
 public:
  InputSystem() = default;

  void onPhase(FramePhase phase) override;

  // Sources are polled in the order added; a finished one is removed after its poll.
  void addSource(std::shared_ptr<InputSource> source);
  void removeSource(const InputSource& source);
  std::size_t sourceCount() const { return sources_.size(); }

  /// From the next frame on only `source` (added if it is not yet) feeds the game, as a replay
  /// of a run must: whatever the platform, a test or another source queues is withheld, and
  /// `withheld` hears each such event (a replay skips on a press). Whatever is held when this
  /// starts, and when it ends, is let go.
  void playExclusively(std::shared_ptr<InputSource> source);
  /// Everyone feeds the game again from the next frame on; also when the source is removed.
  void endExclusive();
  bool playingExclusively() const { return exclusive_ != nullptr; }
  Event<const InputEvent&> withheld;

  // Feeding (queued for the next frame). A press of a held key or a release of a free one is
  // ignored, so key repeat from the platform does not read as a new press.
  void pressKey(KeyCode key) { queue(InputEvent::keyChange(key, true)); }
  void releaseKey(KeyCode key) { queue(InputEvent::keyChange(key, false)); }
  void pressMouseButton(int button = 0) { queue(InputEvent::mouseButtonChange(button, true)); }
  void releaseMouseButton(int button = 0) { queue(InputEvent::mouseButtonChange(button, false)); }
  void setMousePosition(Vec2 pixels) { queue(InputEvent::pointerMove(pixels)); }
  void touch(int fingerId, TouchPhase phase, Vec2 pixels) { queue(InputEvent::touch(fingerId, phase, pixels)); }
  void pressPadButton(PadButton button) { queue(InputEvent::padButtonChange(button, true)); }
  void releasePadButton(PadButton button) { queue(InputEvent::padButtonChange(button, false)); }
  /// A pad came (`connected`) or went. A pad that goes lets go of everything it held first.
  void padConnected(PadStyle style, std::string name) {
    queue(InputEvent::padConnection(true, style, std::move(name)));
  }
  void padDisconnected() { queue(InputEvent::padConnection(false, PadStyle::Generic, {})); }
  /// A replayed press or click of a named UI object, passed to the UI handler in frame order.
  void sendUiCommand(UiCommand command) { queue(InputEvent::ui(std::move(command))); }
  /// The player chose button `index` of the dialog on screen (or dismissed it), in frame order
  /// with the rest of the input, so recordings and replays carry it.
  void answerDialog(int index) { queue(InputEvent::dialog(index)); }
  void dismissDialog() { queue(InputEvent::dialog(InputEvent::kDismissDialog)); }
  void queue(InputEvent event);

  // Reading.
  const InputState& state() const { return state_; }
  bool getKey(KeyCode key) const;
  bool getKeyDown(KeyCode key) const;
  bool getKeyUp(KeyCode key) const;
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return state_.mousePosition; }
  const std::vector<Touch>& touches() const { return state_.touches; }
  bool getPadButton(PadButton button) const;
  bool getPadButtonDown(PadButton button) const;
  bool getPadButtonUp(PadButton button) const;
  /// Any key, mouse button or pad button went down this frame.
  bool anyPressed() const;
  int padCount() const { return state_.padsConnected; }
  PadStyle padStyle() const { return state_.padStyle; }
  InputDevice lastDevice() const { return state_.lastDevice; }
  /// Raised when a pad comes (true) or goes (false), in the frame it takes effect.
  Event<bool> padConnectionChanged;

  // The player's control settings (bindings, hold or toggle, game speed) as timelines carry
  // them, so a replay reads its presses the way they were meant when recorded.
  /// A replayed setting, applied through the handler next frame.
  void sendControl(std::string name, std::string value) {
    queue(InputEvent::control(std::move(name), std::move(value)));
  }
  /// The player changed a setting: recordings take it down.
  void reportControl(const std::string& name, const std::string& value);
  void setControlHandler(ControlHandler handler) { controlHandler_ = std::move(handler); }
  void setControlSnapshot(ControlSnapshot snapshot) { controlSnapshot_ = std::move(snapshot); }
  std::vector<std::pair<std::string, std::string>> controlSnapshot() const;
  /// A replay plays: the settings come from it (or are the defaults), never from the save.
  void markReplaying();
  /// The replay is over: the settings are the save's again.
  void markReplayOver();
  bool replaying() const { return replaying_; }
  Event<> replayStarted;
  Event<> replayEnded;

  /// Rumbles the pads through the platform's handler; nothing happens without one.
  void rumble(const Rumble& rumble);
  void setRumbleHandler(std::function<void(const Rumble&)> handler) { rumbleHandler_ = std::move(handler); }

  /// Set every frame by the UI event system (which runs in FramePhase::Input after this system,
  /// because it creates it first); takes effect at once.
  void setPointerOverUI(bool over);
  bool isPointerOverUI() const { return state_.pointerOverUI; }
  /// A replay says where the pointer was, since it carries no pointer position; while set, the
  /// UI's own finding is ignored. Empty: the UI decides again.
  void overridePointerOverUI(std::optional<bool> over);

  /// How many gamepads are plugged in (the platform says so as they come and go).
  int gamepadCount() const { return state_.padsConnected; }

  /// The UI event system's receiver of replayed button presses and clicks.
  void setUiCommandHandler(UiCommandHandler handler) { uiHandler_ = std::move(handler); }
  void clearUiCommandHandler() { uiHandler_ = nullptr; }
  bool hasUiCommandHandler() const { return static_cast<bool>(uiHandler_); }
  /// The dialog queue's receiver of answers.
  void setDialogHandler(DialogAnswerHandler handler) { dialogHandler_ = std::move(handler); }
  void clearDialogHandler() { dialogHandler_ = nullptr; }
  /// Something that holds the pointer away from the UI, as a dialog drawn over it by the
  /// platform does: it returns what it is, for log lines, or nothing while it lets the pointer
  /// through. Named presses of UI objects are refused while one holds it.
  int addPointerBlocker(std::function<std::string()> blocker);
  void removePointerBlocker(int id);
  /// What holds the pointer now; empty when nothing does.
  std::string pointerBlocker() const;
  /// The UI tells the input system that the player's own pointer pressed or released a named
  /// button (for recording). Simulated presses arriving through the handler are not reported.
  void reportUiCommand(const UiCommand& command);

  /// Frames whose input has been applied so far; the frame being played is framesApplied() - 1.
  std::int64_t framesApplied() const { return framesApplied_; }
  /// Raised for every event applied (key and mouse changes that took effect, and every UI
  /// command, dispatched or reported), with the index of the frame it belongs to.
  Event<std::int64_t, const InputEvent&> applied;

 private:
  void beginFrame();
  void apply(const InputEvent& event);
  void applyTouch(const InputEvent& event);
  bool applyPadConnection(const InputEvent& event);
  void dispatchUiCommand(const UiCommand& command);
  void dispatchDialogAnswer(int button);
  void letGoOfEverything();
  void storePointerOverUI(bool over);
  std::int64_t currentFrame() const { return framesApplied_ > 0 ? framesApplied_ - 1 : 0; }

  InputState state_;
  std::vector<InputEvent> pending_;
  std::vector<std::shared_ptr<InputSource>> sources_;
  std::shared_ptr<InputSource> exclusive_;
  bool letGoPending_ = false;
  std::optional<bool> pointerOverride_;
  UiCommandHandler uiHandler_;
  DialogAnswerHandler dialogHandler_;
  std::vector<std::pair<int, std::function<std::string()>>> pointerBlockers_;
  int nextPointerBlocker_ = 1;
  std::function<void(const Rumble&)> rumbleHandler_;
  ControlHandler controlHandler_;
  ControlSnapshot controlSnapshot_;
  bool replaying_ = false;
  std::int64_t framesApplied_ = 0;
};

/// Static facade over the current world's input.
namespace Input {
bool getKey(KeyCode key);
bool getKeyDown(KeyCode key);
bool getKeyUp(KeyCode key);
/// Button 0 is the primary (left) mouse button.
bool getMouseButton(int button);
bool getMouseButtonDown(int button);
bool getMouseButtonUp(int button);
/// Pixels, origin bottom-left.
Vec2 mousePosition();
bool isPointerOverUI();
void setPointerOverUI(bool over);
const std::vector<Touch>& touches();
int touchCount();
/// A gamepad is plugged in.
bool gamepadConnected();
bool getPadButton(PadButton button);
bool getPadButtonDown(PadButton button);
bool getPadButtonUp(PadButton button);
void rumble(const Rumble& rumble);

// Driving input by hand (tests, tools); takes effect next frame.
void pressKey(KeyCode key);
void releaseKey(KeyCode key);
void pressMouseButton(int button = 0);
void releaseMouseButton(int button = 0);
void setMousePosition(Vec2 pixels);
void pressPadButton(PadButton button);
void releasePadButton(PadButton button);

InputSystem& system();
}  // namespace Input

}  // namespace hp
