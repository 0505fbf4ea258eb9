#include "game/frontend/xp_loader.h"

#include <functional>

#include "engine/core/debug.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/ui/gui.h"
#include "engine/ui/texture.h"
#include "game/persistence/xp_settings.h"

namespace hp {

void XPLoader::awake() {
  m_whiteTexture = std::make_shared<Texture>(1, 1, Color::white());
  m_whiteTexture->wrap = TextureWrap::Repeat;
  m_whiteTexture->apply();
}

void XPLoader::start() { startRoutine(LoadMainMenu()); }

Routine XPLoader::LoadMainMenu() {
  if (isAdsPreLoader) {
    co_await wait(1.0);
    m_loader = Scenes::loadSceneAsync("LoaderStart");
  } else {
    co_await wait(2.0);
    m_loader = Scenes::loadSceneAsync(XPSettings::CurrentLevelToLoad);
  }
  // An unknown scene never completes (the scene manager has said why); nothing more to wait for.
  // The predicate is a named local: GCC 12 destroys a lambda written inside the co_await operand
  // twice, which freed the load handle it held.
  const std::function<bool()> loadOver = [this] { return m_loader->isDone || m_loader->failed; };
  co_await until(loadOver);
}

void XPLoader::onGui() {
  if (!m_loader) return;
  const int w = Screen::width();
  const int h = Screen::height();
  Gui::setColor(Color::white());
  Gui::drawTexture(
      Rect(0.0f, static_cast<float>(h - h / 80), m_loader->progress * static_cast<float>(w), static_cast<float>(h)),
      m_whiteTexture);
}

}  // namespace hp
