#pragma once
// The house-ad network of the desktop and headless builds: it fills placements with the game's
// own posters, so every advertising path can be played offline and nothing leaves the machine.
//
// - A load completes a fixed number of frames after it is asked for. What it brings is chosen
//   for the whole run (`--ads`): fill (an ad, shown when asked), nofill (no ad, ever) or fail
//   (an ad that fails as it starts to show).
// - Placements whose name begins with "Interstitial" are interstitials: a full-screen poster
//   marked as an advertisement, with a countdown before it can be closed. Every other placement
//   is a rewarded video: a poster with a progress bar that fills over the video's length, a
//   skip button, and a close button once the video has played to the end.
// - Escape (a pad's east or back) closes an ad once it may be closed and skips a video before;
//   Enter, Space and a pad's south or start close.
// - While an ad is on screen the world is suspended (World::setSuspended): no game time passes
//   until the player closes it. Results are heard at the end of the frame that closed it.
// - The default placement is kept loaded by the network itself, from initialisation on and
//   again after each show, as ad kits do for theirs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/ad_network.h"

namespace hp {

class World;
class AdScreen;

enum class AdFill { Fill, NoFill, Fail };
std::string_view toString(AdFill fill);
/// "fill", "nofill" or "fail"; empty for anything else.
std::optional<AdFill> parseAdFill(std::string_view text);

/// One of the game's own ads: what the poster shows and what it says.
struct HouseAd {
  std::string headline;
  std::string tagline;
  /// Name of a Texture resource; without one the poster is a plain panel of `tint`.
  std::string poster;
  Color tint = Color::fromRgb(0x2f7de1);
};

struct LocalAdSettings {
  AdFill fill = AdFill::Fill;
  int loadFrames = 30;
  double interstitialSeconds = 5;
  double videoSeconds = 6;
  std::string defaultPlacement = "rewardedVideo";
};

class LocalAdNetwork : public AdNetwork {
 public:
  explicit LocalAdNetwork(World& world, LocalAdSettings settings = {});
  ~LocalAdNetwork() override;

  void initialise(const std::string& gameId, bool testMode, bool perPlacementLoading,
                  AdInitListener* listener) override;
  bool isInitialised() const override { return initialised_; }
  void load(const std::string& placement, AdLoadListener* listener) override;
  void show(const std::string& placement, AdShowListener* listener) override;
  void showDefault(std::function<void(ShowResult)> onResult) override;
  bool isReady() const override { return isReady(settings_.defaultPlacement); }
  bool isReady(const std::string& placement) const override;
  std::string defaultPlacement() const override { return settings_.defaultPlacement; }
  void addListener(AdEventListener* listener) override;
  void removeListener(AdEventListener* listener) override;
  const AdScreenState* showing() const override { return shown_ ? &shown_->state : nullptr; }
  void update(double realSeconds) override;

  /// The posters to rotate through; shows take them in turn.
  void setHouseAds(std::vector<HouseAd> ads) { houseAds_ = std::move(ads); }
  const LocalAdSettings& settings() const { return settings_; }
  /// Ads shown so far (opened on screen) in this run.
  int showsStarted() const { return showsStarted_; }

  /// What the player does on the ad's screen (its buttons call these).
  void closeShown();
  void skipShown();
  void clickShown();

  static AdScreenState::Format formatOf(std::string_view placement);

 private:
  template <class T>
  struct Held {
    T* listener = nullptr;
    std::shared_ptr<const bool> alive;  // set when the listener is a scene object or component
    T* get() const { return listener && (!alive || *alive) ? listener : nullptr; }
  };
  template <class T>
  static Held<T> hold(T* listener);

  enum class LoadState { None, Loading, Ready, NoFill };
  struct Placement {
    LoadState state = LoadState::None;
    int framesLeft = 0;
    std::vector<Held<AdLoadListener>> waiting;
  };
  struct Shown {
    AdScreenState state;
    Held<AdShowListener> listener;
    std::function<void(ShowResult)> onResult;
    std::unique_ptr<AdScreen> screen;
  };

  void startLoad(const std::string& name, Held<AdLoadListener> listener);
  void finishLoad(const std::string& name, Placement& placement);
  void finishShow(ShowResult result);
  void failShow(const std::string& placement, AdShowError error, const std::string& message, Held<AdShowListener> l,
                std::function<void(ShowResult)> onResult);
  void open(const std::string& placement, Held<AdShowListener> listener, std::function<void(ShowResult)> onResult);
  void answerKeys();
  void later(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
  void toEventListeners(const std::function<void(AdEventListener&)>& call);

  World& world_;
  LocalAdSettings settings_;
  bool initialised_ = false;
  std::map<std::string, Placement> placements_;
  std::vector<Held<AdEventListener>> listeners_;
  std::vector<std::function<void()>> callbacks_;
  std::vector<HouseAd> houseAds_;
  std::optional<Shown> shown_;
  int showsStarted_ = 0;
};

}  // namespace hp
