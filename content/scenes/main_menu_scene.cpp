#include "content/menu/main_menu.h"
#include "content/scenes/scene_parts.h"

namespace hp::content {

void buildMainMenuScene(Scene& scene) {
  addSceneAudio(scene);
  menu::buildMainMenu(scene);
}

}  // namespace hp::content
