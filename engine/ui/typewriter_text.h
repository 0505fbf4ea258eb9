#pragma once
// Reveals a target text on the Text beside it, a few characters at a time.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace hp {

class Text;

class TypewriterText : public Component {
 public:
  float charactersPerSecond = 30.0f;
  bool unscaledTime = false;
  /// Raised once the whole target text shows.
  Event<> onFinished;

  /// Starts revealing `target` from nothing.
  void play(std::string target);
  /// Shows the whole target at once.
  void skip();
  bool isRevealing() const { return revealing_; }
  const std::string& targetText() const { return target_; }
  std::size_t revealedCount() const { return revealed_; }

  void awake() override;
  void update() override;

 private:
  void show(std::size_t count);

  Ref<Text> text_;
  std::string target_;
  std::size_t total_ = 0;
  std::size_t revealed_ = 0;
  double progress_ = 0.0;
  bool revealing_ = false;
};

}  // namespace hp
