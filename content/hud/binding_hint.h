#pragma once
// Texts that name what the player has to press: always the current binding, in the words of the
// hands in use (keys, or the pad's own button names once a pad is being played).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/controls/control_hints.h"

namespace hp {
class Text;
}

namespace hp::content {

/// Rewrites its text whenever what it describes reads differently (a key rebound, a pad picked
/// up or put down).
class BindingHint : public Component {
 public:
  Ref<Text> text;
  std::function<std::string()> describe;
  void onEnable() override { refresh(); }
  void start() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
};

/// Makes `text` name what `describe` says, from now on.
BindingHint& bindHint(Text& text, std::function<std::string()> describe);

}  // namespace hp::content
