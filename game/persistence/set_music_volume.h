#pragma once
// Applies the sound settings every frame: the music playlists are resumed while music is on and
// paused while it is off, and the mix takes the stored volumes, with the effects silent while
// the sound setting is off. A change is heard within one frame.
#include "engine/core/component.h"

namespace hp {

class SetMusicVolume : public Component {
 public:
  void update() override;
};

}  // namespace hp
