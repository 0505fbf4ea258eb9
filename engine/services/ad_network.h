#pragma once
// The advertising service the game talks to: start it with a game id, load placements, ask
// whether one is ready, show it, and hear how it went. Phones would plug in an ad network's
// kit; the desktop and headless builds use the local house-ad network (local_ad_network.h),
// which never leaves the machine.
//
// Two ways of hearing results, as ad kits offer them: listeners handed to a load or show call
// (they hear about that call only), and event listeners registered for good (they hear every
// placement's ready, started, error and finished). Listeners that are scene objects or
// components are not called once destroyed; others must outlive their calls or be removed.
// Every callback arrives on the main thread, during a frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hp {

/// How a shown ad ended.
enum class ShowResult { Failed, Skipped, Finished };

enum class AdInitError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdLoadError { Unknown, InitializeFailed, Internal, InvalidArgument, NoFill, Timeout };
enum class AdShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError
};

std::string_view toString(ShowResult result);
std::string_view toString(AdInitError error);
std::string_view toString(AdLoadError error);
std::string_view toString(AdShowError error);

class AdInitListener {
 public:
  virtual ~AdInitListener() = default;
  virtual void onInitializationComplete() {}
  virtual void onInitializationFailed(AdInitError, const std::string& /*message*/) {}
};

class AdLoadListener {
 public:
  virtual ~AdLoadListener() = default;
  virtual void onAdLoaded(const std::string& /*placement*/) {}
  virtual void onAdFailedToLoad(const std::string& /*placement*/, AdLoadError, const std::string& /*message*/) {}
};

class AdShowListener {
 public:
  virtual ~AdShowListener() = default;
  virtual void onShowStart(const std::string& /*placement*/) {}
  virtual void onShowClick(const std::string& /*placement*/) {}
  virtual void onShowComplete(const std::string& /*placement*/, ShowResult) {}
  virtual void onShowFailure(const std::string& /*placement*/, AdShowError, const std::string& /*message*/) {}
};

/// Registered for good: hears every placement.
class AdEventListener {
 public:
  virtual ~AdEventListener() = default;
  virtual void onAdReady(const std::string& /*placement*/) {}
  virtual void onAdStarted(const std::string& /*placement*/) {}
  virtual void onAdError(const std::string& /*message*/) {}
  virtual void onAdFinished(const std::string& /*placement*/, ShowResult) {}
};

/// What is on screen while an ad shows, for tools and bots.
struct AdScreenState {
  enum class Format { Interstitial, Rewarded };
  Format format = Format::Interstitial;
  std::string placement;
  std::string headline;  // the house ad's title
  double elapsed = 0;    // seconds shown
  double length = 0;     // the countdown (interstitial) or the video (rewarded)
  bool canClose = false;
  bool canSkip = false;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  /// Starts the service once; a second call is logged and changes nothing.
  virtual void initialise(const std::string& gameId, bool testMode, bool perPlacementLoading,
                          AdInitListener* listener) = 0;
  virtual bool isInitialised() const = 0;

  /// Fetches an ad for the placement; the listener hears loaded or failed.
  virtual void load(const std::string& placement, AdLoadListener* listener) = 0;
  /// Shows a loaded ad of the placement. One ad shows at a time: a show asked for while another
  /// is on screen fails with AlreadyShowing. A shown ad is used up; load again for the next.
  virtual void show(const std::string& placement, AdShowListener* listener) = 0;
  /// Shows the default placement; `onResult` hears how it ended, exactly once.
  virtual void showDefault(std::function<void(ShowResult)> onResult) = 0;

  /// Whether the default placement has an ad ready.
  virtual bool isReady() const = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  virtual std::string defaultPlacement() const = 0;

  virtual void addListener(AdEventListener* listener) = 0;
  virtual void removeListener(AdEventListener* listener) = 0;

  /// The ad on screen, or null.
  virtual const AdScreenState* showing() const = 0;

  /// Once per frame, suspended or not, with the frame's real time.
  virtual void update(double /*realSeconds*/) {}
};

}  // namespace hp
