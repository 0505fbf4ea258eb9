/*
 * Maps each command kind to its timeline wording; a value outside the enum reads as click.
 */
#include "engine/input/ui_command.h"

namespace hp {

std::string_view toString(UiCommand::Kind kind) {
  switch (kind) {
    case UiCommand::Kind::PointerDown: return "button down";
    case UiCommand::Kind::PointerUp: return "button up";
    case UiCommand::Kind::Click: return "click";
  }
  return "click";
}

}  // namespace hp
