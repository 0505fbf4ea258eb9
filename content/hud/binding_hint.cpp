/*
 * Compares a described text with the one on screen and replaces it only when they differ.
 */
#include "content/hud/binding_hint.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace hp::content {

void BindingHint::refresh() {
  // Either may still be unset when the component is enabled before bindHint fills it.
  if (!text || !describe) return;
  std::string wanted = describe();
  if (text->text() != wanted) text->setText(std::move(wanted));
}

BindingHint& bindHint(Text& text, std::function<std::string()> describe) {
  auto& hint = text.gameObject().addComponent<BindingHint>();
  hint.text = &text;
  hint.describe = std::move(describe);
  // Uses the member, because the parameter has been moved from.
  text.setText(hint.describe());
  return hint;
}

}  // namespace hp::content
