/*
 * Starts the shared music unless it is already playing, then adds the scene's object for the music
 * setting.
 */
#include "content/scenes/scene_parts.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/persistence/set_music_volume.h"

namespace hp::content {

void addSceneAudio(Scene& scene) {
  ensureMusic(scene.world());
  scene.createObject("Music").addComponent<SetMusicVolume>();
}

}  // namespace hp::content
