#pragma once
// A sound and the tween animations of one scene object, played together: the buy dialog plays
// it when Buy is pressed, and with `playOnStart` it plays whenever it is enabled.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {
class AudioSource;
class TweenAnimation;
}  // namespace hp

namespace QuorvelStudio {

class AAAFeedbacks : public hp::Component {
 public:
  /// The tween animations on this object, found on creation.
  std::vector<hp::Ref<hp::TweenAnimation>> tweens;
  bool playOnStart = false;
  std::shared_ptr<const hp::AudioClip> sound;
  /// Added on creation when there is a sound.
  hp::Ref<hp::AudioSource> source;
  hp::Ref<hp::Transform> t;

  /// The sound, then every tween from its beginning in order.
  void PlayAll();

  void awake() override;
  void onEnable() override;
};

}  // namespace QuorvelStudio
