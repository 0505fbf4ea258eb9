#pragma once
// Applies the music setting: every frame the audio manager's music playlists are resumed while
// music is on and paused while it is off, so a change is heard within one frame.
#include "engine/core/component.h"

namespace hp {

class SetMusicVolume : public Component {
 public:
  void update() override;
};

}  // namespace hp
