/*
 * Reveals a string on a Text over time: play resets the progress, update advances it by speed
 * times frame time, and show writes a prefix of that many characters. Running out of text, an
 * unusable speed and an empty target all end through skip, the one place that raises onFinished.
 */
#include "engine/ui/typewriter_text.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/text.h"

namespace hp {

void TypewriterText::awake() { text_ = gameObject().getComponent<Text>(); }

void TypewriterText::play(std::string target) {
  if (!text_) text_ = gameObject().getComponent<Text>();
  if (!text_) Debug::warning("TypewriterText on " + gameObject().name() + " has no Text to write on");
  target_ = std::move(target);
  total_ = utf8Length(target_);
  progress_ = 0.0;
  revealing_ = true;
  // The negated comparison also catches NaN, which would never advance the count sensibly.
  if (!(charactersPerSecond > 0.0f) || !std::isfinite(charactersPerSecond)) {
    Debug::warning("TypewriterText on " + gameObject().name() + ": speed " + std::to_string(charactersPerSecond) +
                   " is not positive and finite; showing the whole text");
    skip();
    return;
  }
  show(0);
  if (total_ == 0) skip();
}

void TypewriterText::skip() {
  if (!revealing_) return;
  show(total_);
  // Cleared before the event, so a listener can call play() again without its new reveal being
  // switched off.
  revealing_ = false;
  onFinished.raise();
}

void TypewriterText::update() {
  if (!revealing_) return;
  // The fraction carries over: at 30 characters a second and frames of 0.025 s, progress runs
  // 0.75, 1.5, 2.25 and shows 0, 1, 2.
  progress_ += double(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * charactersPerSecond;
  // Compared before the conversion: a speed changed to something absurd mid-way still ends.
  if (!(progress_ < double(total_))) {
    skip();
    return;
  }
  const auto count = static_cast<std::size_t>(std::floor(progress_));
  if (count != revealed_) show(count);
}

void TypewriterText::show(std::size_t count) {
  revealed_ = count;
  if (Text* text = text_.get()) text->setText(std::string(utf8Prefix(target_, count)));
}

}  // namespace hp
