/*
 * Three components that set or play a label at different moments. The variant's label is looked up
 * on creation and written once at start, while the random text and the animation act on each
 * enabling. A missing label or text leads to a warning instead of a change.
 */
#include "game/effects/varying_labels.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/text.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void XPTextChanger::awake() { t = gameObject().getComponent<Text>(); }

void XPTextChanger::start() {
  if (!t) {
    Debug::warning(gameObject().name() + ": no text for the game variant's label");
    return;
  }
  switch (XPSettings::gameName) {
    case GameName::scoot: t->setText(scooterText); break;
    case GameName::bmx: t->setText(bmxText); break;
    case GameName::skate: t->setText(skateText); break;
    case GameName::roller: t->setText(rollerbladeText); break;
  }
}

void XPRandomText::onEnable() {
  if (!theTextLabel || texts.empty()) {
    Debug::warning(gameObject().name() + (texts.empty() ? ": no texts to pick from" : ": no label to show a text on"));
    return;
  }
  // The upper bound is exclusive, so three texts give 0, 1 or 2.
  const int pick = Random::range(0, static_cast<int>(texts.size()));
  theTextLabel->setText(texts[static_cast<std::size_t>(pick)]);
}

void PlayTextAnimOnEnable::onEnable() {
  if (auto* animated = gameObject().getComponent<AnimatedText>()) {
    animated->play();
  } else if (!warned_) {
    // Set on the first failure, so repeated enabling does not repeat the warning.
    warned_ = true;
    Debug::warning(gameObject().name() + ": no animated text to play");
  }
}

}  // namespace hp
