#pragma once
// The loading screen: after a short wait loads the next scene and draws its progress as a white
// bar along the bottom edge.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace hp {

struct AsyncOperation;
class Texture;

class XPLoader : public Component {
 public:
  /// The advertisement pre-loader: goes on to "LoaderStart" after 1 s instead of loading the
  /// stored target after 2 s.
  bool isAdsPreLoader = false;

  /// The load once started; null before.
  std::shared_ptr<AsyncOperation> m_loader;
  std::shared_ptr<Texture> m_whiteTexture;

  Routine LoadMainMenu();

  void awake() override;
  void start() override;
  void onGui() override;
};

}  // namespace hp
