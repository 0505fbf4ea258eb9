#pragma once
// Post-processing: a volume holds a profile of effects; the renderer applies the effects of
// the enabled volumes when the camera's post-processing is on.
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace hp {

class PostProcessEffect {
 public:
  virtual ~PostProcessEffect() = default;
  /// Switched off effects are skipped by the renderer.
  bool active = false;
};

class DepthOfField : public PostProcessEffect {
 public:
  /// Distance from the camera that is in focus, world units.
  float focusDistance = 10.0f;
  /// f-number: smaller blurs more away from the focus distance.
  float aperture = 5.6f;
  /// Lens focal length in millimetres.
  float focalLength = 50.0f;
};

class PostProcessProfile {
 public:
  /// Adds an effect of type T (or returns the one already there).
  template <class T>
  T& add() {
    if (T* existing = get<T>()) return *existing;
    auto effect = std::make_shared<T>();
    T& ref = *effect;
    effects_.push_back(std::move(effect));
    return ref;
  }
  /// The effect of type T, or null.
  template <class T>
  T* get() const {
    for (const auto& e : effects_) {
      if (auto* match = dynamic_cast<T*>(e.get())) return match;
    }
    return nullptr;
  }
  const std::vector<std::shared_ptr<PostProcessEffect>>& effects() const { return effects_; }

 private:
  std::vector<std::shared_ptr<PostProcessEffect>> effects_;
};

class PostProcessVolume : public Component {
 public:
  /// A global volume applies everywhere; no local volumes are modelled.
  bool isGlobal = true;
  float weight = 1.0f;
  std::shared_ptr<PostProcessProfile> profile = std::make_shared<PostProcessProfile>();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace hp
