/*
 * Plays the part of an ad network inside the game: a show puts a poster over the suspended world,
 * and the outcome goes to whoever asked. A placement goes from None through Loading to Ready or
 * NoFill, and opening it takes it back to None. At most one ad is up, held in shown_ with its
 * screen, listener and result function. update() drives it all: it counts the loads, advances the
 * ad, reads the keys, then runs the queued callbacks. Answers go through that queue, except those
 * of a finishing load, which are called directly.
 */
#include "engine/services/local_ad_network.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/navigation.h"
#include "engine/services/ad_screen.h"

namespace hp {

std::string_view toString(AdFill fill) {
  switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::NoFill: return "nofill";
    case AdFill::Fail: return "fail";
  }
  return "fill";
}

std::optional<AdFill> parseAdFill(std::string_view text) {
  for (AdFill fill : {AdFill::Fill, AdFill::NoFill, AdFill::Fail}) {
    if (text == toString(fill)) return fill;
  }
  return std::nullopt;
}

// Pairs the pointer with a life token when the listener is also an Object, so get() gives null
// once that token reads false. Any other listener has no token, and its owner must keep it alive
// until the callbacks holding it have run.
template <class T>
LocalAdNetwork::Held<T> LocalAdNetwork::hold(T* listener) {
  Held<T> held;
  held.listener = listener;
  if (const auto* object = dynamic_cast<const Object*>(listener)) held.alive = object->lifeToken();
  return held;
}

LocalAdNetwork::LocalAdNetwork(World& world, LocalAdSettings settings) : world_(world), settings_(std::move(settings)) {
  settings_.loadFrames = std::max(1, settings_.loadFrames);
}

LocalAdNetwork::~LocalAdNetwork() {
  // Replaced mid-show (or going with the world): the screen goes, and the game is let go.
  if (shown_) {
    shown_->screen.reset();
    world_.setSuspended(false);
  }
}

// The match is on the first 12 characters and is case-sensitive: "InterstitialMenu" is an
// interstitial, "interstitial" is rewarded. A name shorter than 12 is compared whole, so it counts
// as rewarded.
AdScreenState::Format LocalAdNetwork::formatOf(std::string_view placement) {
  return placement.substr(0, 12) == "Interstitial" ? AdScreenState::Format::Interstitial
                                                   : AdScreenState::Format::Rewarded;
}

void LocalAdNetwork::initialise(const std::string& gameId, bool testMode, bool perPlacementLoading,
                                AdInitListener* listener) {
  Held<AdInitListener> held = hold(listener);
  if (initialised_) {
    // Every scene that shows ads may start them; the first start stands.
    later([held] {
      if (AdInitListener* l = held.get()) l->onInitializationComplete();
    });
    return;
  }
  // initialised_ stays false here, so a later call with an id can still start the ads.
  if (gameId.empty()) {
    Debug::warning("Ads: no game id to start with");
    later([held] {
      if (AdInitListener* l = held.get()) l->onInitializationFailed(AdInitError::InvalidArgument, "No game id given");
    });
    return;
  }
  initialised_ = true;
  Debug::log("Ads: house ads started for " + gameId + (testMode ? " in test mode" : "") +
             (perPlacementLoading ? ", loading per placement" : "") +
             "; fill: " + std::string(toString(settings_.fill)));
  later([held] {
    if (AdInitListener* l = held.get()) l->onInitializationComplete();
  });
  // No listener waits for this load; it is heard through onAdReady or onAdError. With loadFrames
  // at 1 it finishes before onInitializationComplete runs, because update() counts loads ahead of
  // the queue.
  startLoad(settings_.defaultPlacement, {});
}

bool LocalAdNetwork::isReady(const std::string& placement) const {
  auto it = placements_.find(placement);
  return initialised_ && it != placements_.end() && it->second.state == LoadState::Ready;
}

void LocalAdNetwork::load(const std::string& placement, AdLoadListener* listener) {
  Held<AdLoadListener> held = hold(listener);
  if (!initialised_) {
    later([held, placement] {
      if (AdLoadListener* l = held.get()) {
        l->onAdFailedToLoad(placement, AdLoadError::InitializeFailed, "The ads are not started");
      }
    });
    return;
  }
  if (placement.empty()) {
    later([held, placement] {
      if (AdLoadListener* l = held.get()) l->onAdFailedToLoad(placement, AdLoadError::InvalidArgument, "No placement");
    });
    return;
  }
  startLoad(placement, held);
}

// Joins or starts a load for the name, making its entry on first use. Ready answers from the queue
// without a new load; Loading only adds the listener and leaves the count alone; None and NoFill
// begin a full count, so a placement that found no ad can be asked again.
void LocalAdNetwork::startLoad(const std::string& name, Held<AdLoadListener> listener) {
  Placement& placement = placements_[name];
  if (placement.state == LoadState::Ready) {
    later([listener, name] {
      if (AdLoadListener* l = listener.get()) l->onAdLoaded(name);
    });
    return;
  }
  if (listener.listener) placement.waiting.push_back(listener);
  if (placement.state == LoadState::Loading) return;
  placement.state = LoadState::Loading;
  placement.framesLeft = settings_.loadFrames;
}

void LocalAdNetwork::finishLoad(const std::string& name, Placement& placement) {
  // Taken out first because a listener may call load() for this placement from its callback, which
  // could grow the vector being walked.
  auto waiting = std::move(placement.waiting);
  placement.waiting.clear();
  if (settings_.fill == AdFill::NoFill) {
    placement.state = LoadState::NoFill;
    const std::string message = "No house ad to fill " + name;
    Debug::log("Ads: " + message);
    for (const auto& held : waiting) {
      if (AdLoadListener* l = held.get()) l->onAdFailedToLoad(name, AdLoadError::NoFill, message);
    }
    toEventListeners([&](AdEventListener& l) { l.onAdError(message); });
    return;
  }
  placement.state = LoadState::Ready;
  for (const auto& held : waiting) {
    if (AdLoadListener* l = held.get()) l->onAdLoaded(name);
  }
  toEventListeners([&](AdEventListener& l) { l.onAdReady(name); });
}

void LocalAdNetwork::show(const std::string& placement, AdShowListener* listener) {
  Held<AdShowListener> held = hold(listener);
  if (!initialised_) {
    failShow(placement, AdShowError::NotInitialized, "The ads are not started", held, nullptr);
  } else if (shown_) {
    failShow(placement, AdShowError::AlreadyShowing, "Another ad is on screen", held, nullptr);
  } else if (!isReady(placement)) {
    failShow(placement, AdShowError::NotReady, "No ad is loaded for " + placement, held, nullptr);
  } else {
    open(placement, held, nullptr);
  }
}

void LocalAdNetwork::showDefault(std::function<void(ShowResult)> onResult) {
  const std::string& placement = settings_.defaultPlacement;
  if (!initialised_) {
    failShow(placement, AdShowError::NotInitialized, "The ads are not started", {}, std::move(onResult));
  } else if (shown_) {
    failShow(placement, AdShowError::AlreadyShowing, "Another ad is on screen", {}, std::move(onResult));
  } else if (!isReady(placement)) {
    failShow(placement, AdShowError::NotReady, "No ad is loaded for " + placement, {}, std::move(onResult));
  } else {
    open(placement, {}, std::move(onResult));
  }
}

void LocalAdNetwork::failShow(const std::string& placement, AdShowError error, const std::string& message,
                              Held<AdShowListener> listener, std::function<void(ShowResult)> onResult) {
  Debug::log("Ads: could not show " + placement + ": " + message);
  // A failed show is also finished for the event listeners: onAdError comes first, then
  // onAdFinished with Failed, so one that waits only for the end still gets it.
  later([this, placement, error, message, listener, onResult = std::move(onResult)] {
    if (AdShowListener* l = listener.get()) l->onShowFailure(placement, error, message);
    toEventListeners([&](AdEventListener& l) {
      l.onAdError(message);
      l.onAdFinished(placement, ShowResult::Failed);
    });
    if (onResult) onResult(ShowResult::Failed);
  });
}

void LocalAdNetwork::open(const std::string& placement, Held<AdShowListener> listener,
                          std::function<void(ShowResult)> onResult) {
  // A shown ad is used up; the next show needs a new load (the default one comes by itself).
  placements_[placement].state = LoadState::None;
  // Loads are counted while the ad is up, so the default placement can be ready again before this
  // one closes.
  if (placement == settings_.defaultPlacement) startLoad(placement, {});
  // The ad is already spent at this point: the failure takes it out of its placement, but opens no
  // screen, does not suspend the world and does not advance the poster rotation.
  if (settings_.fill == AdFill::Fail) {
    failShow(placement, AdShowError::VideoPlayerError, "The video could not be played", listener, std::move(onResult));
    return;
  }
  Shown shown;
  shown.state.format = formatOf(placement);
  shown.state.placement = placement;
  shown.state.length =
      shown.state.format == AdScreenState::Format::Rewarded ? settings_.videoSeconds : settings_.interstitialSeconds;
  shown.state.canSkip = shown.state.format == AdScreenState::Format::Rewarded;
  shown.listener = listener;
  shown.onResult = std::move(onResult);
  // Posters go by the number of shows opened before: with three of them, counts 0, 1, 2 and 3 take
  // posters 0, 1, 2 and 0.
  const HouseAd ad = houseAds_.empty()
                         ? HouseAd{"Halfpipe", "Scooter tricks on the half-pipe", "", Color::fromRgb(0x2f7de1)}
                         : houseAds_[std::size_t(showsStarted_) % houseAds_.size()];
  shown.state.headline = ad.headline;
  ++showsStarted_;
  AdScreen::Actions actions{[this] { closeShown(); }, [this] { skipShown(); }, [this] { clickShown(); }};
  shown.screen = std::make_unique<AdScreen>(world_, shown.state, ad, std::move(actions));
  shown_ = std::move(shown);
  world_.setSuspended(true);
  Debug::log("Ads: showing " + placement + " (" + ad.headline + ")");
  // Queued ahead of any click or finish of this show, so onShowStart is heard before onShowClick
  // and onShowComplete.
  later([this, placement, listener] {
    if (AdShowListener* l = listener.get()) l->onShowStart(placement);
    toEventListeners([&](AdEventListener& l) { l.onAdStarted(placement); });
  });
}

void LocalAdNetwork::closeShown() {
  if (!shown_ || !shown_->state.canClose) return;
  finishShow(ShowResult::Finished);
}

void LocalAdNetwork::skipShown() {
  if (!shown_ || !shown_->state.canSkip) return;
  finishShow(ShowResult::Skipped);
}

void LocalAdNetwork::clickShown() {
  if (!shown_) return;
  Debug::log("Ads: the player tapped the house ad " + shown_->state.headline);
  const std::string placement = shown_->state.placement;
  later([listener = shown_->listener, placement] {
    if (AdShowListener* l = listener.get()) l->onShowClick(placement);
  });
}

// Callers must have checked shown_. The show is moved out and shown_ emptied before the callbacks
// are queued, so a callback may start the next show without meeting AlreadyShowing. A close by
// keys happens inside update() ahead of the queue and is heard in that same frame.
void LocalAdNetwork::finishShow(ShowResult result) {
  Shown shown = std::move(*shown_);
  shown_.reset();
  shown.screen.reset();
  world_.setSuspended(false);
  Debug::log("Ads: " + shown.state.placement + " closed: " + std::string(toString(result)));
  later([this, placement = shown.state.placement, listener = shown.listener, onResult = std::move(shown.onResult),
         result] {
    if (AdShowListener* l = listener.get()) l->onShowComplete(placement, result);
    toEventListeners([&](AdEventListener& l) { l.onAdFinished(placement, result); });
    if (onResult) onResult(result);
  });
}

void LocalAdNetwork::addListener(AdEventListener* listener) {
  if (!listener) return;
  removeListener(listener);
  listeners_.push_back(hold(listener));
}

void LocalAdNetwork::removeListener(AdEventListener* listener) {
  std::erase_if(listeners_, [listener](const Held<AdEventListener>& h) { return h.listener == listener; });
}

void LocalAdNetwork::toEventListeners(const std::function<void(AdEventListener&)>& call) {
  // A snapshot: a listener may add or remove listeners while it hears.
  const auto snapshot = listeners_;
  for (const auto& held : snapshot) {
    // An earlier listener may have removed this one during the walk, so the live list is asked
    // again. One added meanwhile waits for the next event.
    const bool stillListed = std::any_of(listeners_.begin(), listeners_.end(),
                                         [&](const Held<AdEventListener>& h) { return h.listener == held.listener; });
    if (!stillListed) continue;
    if (AdEventListener* l = held.get()) call(*l);
  }
  std::erase_if(listeners_, [](const Held<AdEventListener>& h) { return !h.get(); });
}

void LocalAdNetwork::answerKeys() {
  // The keyboard's and the pad's way out: Escape (a pad's east or back) closes once allowed and
  // skips before; Enter, Space and a pad's south or start close.
  const InputSystem* input = world_.find<InputSystem>();
  if (!input || !shown_) return;
  // The menu keys as the player has them bound (Escape or a pad's east goes back, Enter, Space or
  // south presses), and a pad's back and start as well.
  const ActionMap& nav = world_.get<NavigationActions>().map();
  const bool back = nav.pressed(int(NavCommand::Cancel), *input) || input->getPadButtonDown(PadButton::Back);
  const bool confirm = nav.pressed(int(NavCommand::Submit), *input) || input->getPadButtonDown(PadButton::Start);
  // Closing is tried first, so going back on the frame that ends a video gives Finished, not
  // Skipped. Before that frame, confirm does nothing.
  if (shown_->state.canClose && (back || confirm)) {
    closeShown();
  } else if (back && shown_->state.canSkip) {
    skipShown();
  }
}

void LocalAdNetwork::update(double realSeconds) {
  for (auto& [name, placement] : placements_) {
    if (placement.state != LoadState::Loading) continue;
    // With loadFrames at 30, the thirtieth update brings the count to 0. A listener may add
    // placements while this runs, since inserting into a std::map leaves its iterators valid.
    if (--placement.framesLeft <= 0) finishLoad(name, placement);
  }
  if (shown_) {
    AdScreenState& state = shown_->state;
    state.elapsed += std::max(0.0, realSeconds);
    // The margin absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, just short of 1.
    if (state.elapsed + 1e-9 >= state.length) {
      state.canClose = true;
      // A video played to the end has nothing left to skip.
      if (state.format == AdScreenState::Format::Rewarded) state.canSkip = false;
    }
    if (shown_->screen) shown_->screen->refresh(state);
    // Must stay the last use of the show here: a close or skip empties shown_, and `state` refers
    // into it.
    answerKeys();
  }
  // Callbacks may ask for more (a reload after a show); those wait for the next frame.
  auto due = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : due) callback();
}

}  // namespace hp
