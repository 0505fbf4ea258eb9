#pragma once
// Presses and clicks of named on-screen buttons, as replays carry them and as the UI reports the
// player's own presses for recording.
#include <functional>
#include <string>
#include <string_view>

namespace hp {

struct UiCommand {
  enum class Kind {
    PointerDown,  // "button down NAME": pointer pressed on the object
    PointerUp,    // "button up NAME": pointer released on the object
    Click,        // "click NAME": a whole simulated click
  };
  Kind kind = Kind::Click;
  std::string objectName;
  bool operator==(const UiCommand&) const = default;
};

/// Installed by the UI event system. Returns false when no object of that name can take the
/// command; the input system then logs an error naming the object.
using UiCommandHandler = std::function<bool(const UiCommand&)>;

std::string_view toString(UiCommand::Kind kind);

}  // namespace hp
