#pragma once
// Small advertising components a scene may hold beside the "Ads" pass: the singleton XPAds,
// the banner holder that outlives scene loads (with resets of two counters nothing else
// touches) and the video button marker.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class XPAds : public Component {
 public:
  static inline Ref<XPAds> instance;
  /// The first becomes the instance; a second destroys its own object.
  void awake() override;
};

class XPBannerAds : public Component {
 public:
  static inline Ref<XPBannerAds> Instance;
  /// The first becomes the instance and outlives scene loads; later ones stay as they are.
  void awake() override;
  /// Sets "NumOfTimesFullscreenCalled" to 0.
  void ResetNumberOfTimesOpenedFullScreen();
  /// Sets "NumOfTimesVideoCalled" to 0.
  void ResetNumberOfTimesOpenedVideo();
};

/// Marks a video button in a scene; it has no behaviour of its own.
class XPVideoButton : public Component {};

}  // namespace hp
