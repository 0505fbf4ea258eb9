/*
 * Resolves an image's sprite name to a texture and cuts its rectangle down to the filled part.
 * Both are worked out afresh on each call, so changes to the public fields need no notification.
 */
#include "engine/ui/image.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/texture.h"

namespace hp {

std::shared_ptr<Texture> Image::spriteTexture() const {
  if (sprite.empty()) return nullptr;
  auto texture = gameObject().world().resources().load<Texture>(sprite);
  // Only the last missing name is remembered: the load is retried on each call, and switching to
  // another missing name warns again.
  if (!texture && warnedSprite_ != sprite) {
    // Once per name: the image is drawn as a plain rectangle meanwhile.
    warnedSprite_ = sprite;
    Debug::warning("Image " + gameObject().name() + ": no texture named \"" + sprite + "\"; drawing a plain rectangle");
  }
  return texture;
}

Rect Image::visibleRect(const Rect& full) const {
  if (!filled) return full;
  const float amount = clamp01(fillAmount);
  switch (fillDirection) {
    case FillDirection::LeftToRight: return {full.x, full.y, full.width * amount, full.height};
    case FillDirection::RightToLeft:
      // The left edge moves so the right edge stays put: x 10, width 100 and amount 0.25 give x
      // 85, width 25.
      return {full.x + full.width * (1 - amount), full.y, full.width * amount, full.height};
    case FillDirection::TopToBottom: return {full.x, full.y, full.width, full.height * amount};
    case FillDirection::BottomToTop:
      return {full.x, full.y + full.height * (1 - amount), full.width, full.height * amount};
  }
  return full;
}

}  // namespace hp
