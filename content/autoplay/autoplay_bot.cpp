#include "content/autoplay/autoplay_bot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/ads/ad_offers.h"
#include "content/autoplay/menu_pilot.h"
#include "content/autoplay/retention_pilot.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"
#include "engine/spline/spline.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_kit.h"
#include "game/controls/control_settings.h"
#include "game/frontend/xp_unlock_manager.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/replay/replay_director.h"
#include "game/ride/gear_boosts.h"
#include "game/ride/ride_clock.h"
#include "game/ride/scooter_controller.h"
#include "game/ride/trick.h"
#include "game/ride/trick_input.h"
#include "game/track/skater_motor.h"
#include "game/track/track_role.h"

namespace hp::content {

namespace {

/// The rider's rules step at 60 frames a second whatever the frame rate, so the bot counts the
/// air left in those steps.
constexpr double kFrame = 1.0 / ride_clock::kReferenceFrameRate;

/// What the bot does in one jump: the trick's row says the direction to hold (with the grab
/// modifier for the grabs) and which of the rider's rotation speeds it builds.
struct TrickPlan {
  const TrickRow* trick = nullptr;
  RideAction direction = RideAction::TrickUp;
  /// How often it is picked: the flip most, the plain tricks next, the grabs and the tail whip
  /// least.
  int weight = 1;
};

const std::vector<TrickPlan>& plans() {
  static const std::vector<TrickPlan> all = [] {
    std::vector<TrickPlan> made;
    for (const TrickRow& trick : trickTable()) {
      if (!trick.chosenByInput()) continue;
      TrickPlan plan;
      plan.trick = &trick;
      plan.direction = actionOf(trick.key);
      plan.weight = trick.unlockKey.empty() ? 6 : (!trick.modifier && !trick.oneButton) ? 3 : 2;
      made.push_back(plan);
    }
    return made;
  }();
  return all;
}

/// What the bot presses for an action: the first of its bindings, as a player would use it
/// whatever the player bound it to.
InputBinding bindingFor(RideAction action) {
  const BindingSlots& slots = controls().ride().bindings(int(action));
  for (const InputBinding& binding : slots) {
    if (!binding.empty()) return binding;
  }
  return {};
}

/// Where the swing is: seconds until the rider comes back down onto the lip it took off from.
class AirClock {
 public:
  void takeOff(double now) { takeoff_ = now; }

  std::optional<double> secondsToLanding(const SkaterMotor& motor, double now) const {
    Spline* track = motor.spline();
    const auto row = std::size_t(motor.indexOfLookUpTable);
    if (!track || row >= motor.heightTable.size()) return std::nullopt;
    const float easeTime = motor.heightTable[row].easeTime;
    std::optional<float> lip1, lip2;
    for (std::size_t i = 0; i < track->controlPointCount(); ++i) {
      const GameObject* point = track->controlPoint(i);
      if (!point) continue;
      const TrackRole role = trackRoleOf(*point);
      if (role == TrackRole::FirstLip) lip1 = track->distanceOf(i);
      if (role == TrackRole::SecondLip) lip2 = track->distanceOf(i);
    }
    if (!lip1 || !lip2) return std::nullopt;
    // Beyond the second lip the way out is forward; beyond the first it is backward.
    const bool outIsForward = motor.distance() > *lip2;
    const bool rising = (motor.axis >= 0) == outIsForward;
    // The reversal eases the drive with InOutQuad over the row's ease time; the apex is its middle,
    // and the fall back to the lip mirrors the rise from it.
    const double a = std::min(1.0, double(std::fabs(motor.axis)));
    double u;
    if (rising) {
      u = std::sqrt((1 - a) / 4);
    } else {
      u = 1 - std::sqrt((1 - (1 + a) / 2) / 2);
    }
    const double apex = now + (0.5 - u) * easeTime;
    return 2 * apex - takeoff_ - now;
  }

 private:
  double takeoff_ = 0;
};

class AutoplayBot : public InputSource {
 public:
  // The boosts and the menu's chores (prizes, sharing) draw from their own numbers, so using
  // them leaves the rides' draws as they were.
  explicit AutoplayBot(std::uint64_t seed)
      : rng_(seed), boostRng_(seed ^ 0xb0057u), retention_(seed ^ 0x9e3779b97f4a7c15ULL) {}

  void poll(InputSystem& input) override {
    World* world = World::currentOrNull();
    if (!world) return;
    // The bot's own clock follows the frames as they are (1/30 s each with the low graphics).
    now_ += world->time().unscaledDeltaTime;
    if (!pointerPlaced_) {
      // Away from the panels, so the keys are never taken for clicks on them.
      input.setMousePosition({float(Screen::width()) * 0.5f, float(Screen::height()) * 0.45f});
      pointerPlaced_ = true;
    }
    // An ad or a dialog covers everything: deal with it first.
    if (interruption(*world, input)) return;
    XPGameManager* game = XPGameManager::instance.get();
    if (!game) {
      releaseAll(input);
      if (retention_.loadingPrize(*world, input, now_)) return;
      menu(*world, input);
      return;
    }
    menuWait_ = -1;
    pilot_.reset();
    retention_.reset(game->newBestScore);
    freeCoinsTried_ = false;
    if (game->isReplay && world->get<ReplayDirector>().playing()) {
      // Watching: hands off, or now and then a key to skip to the end.
      restartAt_ = -1;
      releaseAll(input);
      watchReplay(input);
      return;
    }
    skipAt_ = -1;
    if (!game->isPlaying) {
      jumpsThisRun_ = 0;
      releaseAll(input);
      gameOver(input);
      return;
    }
    restartAt_ = -1;
    ScooterController* rider = game->scooterController.get();
    SkaterMotor* motor = rider ? rider->move.get() : nullptr;
    if (!rider || !motor || game->isPaused) {
      releaseAll(input);
      return;
    }
    ride(input, *game, *rider, *motor);
  }

 private:
  static void send(InputSystem& input, const InputBinding& binding, bool down) {
    switch (binding.device) {
      case InputBinding::Device::Key:
        down ? input.pressKey(binding.keyCode()) : input.releaseKey(binding.keyCode());
        break;
      case InputBinding::Device::Mouse:
        down ? input.pressMouseButton(binding.code) : input.releaseMouseButton(binding.code);
        break;
      case InputBinding::Device::Pad:
        down ? input.pressPadButton(binding.padButton()) : input.releasePadButton(binding.padButton());
        break;
      case InputBinding::Device::None: break;
    }
  }
  struct Held {
    RideAction action;
    InputBinding binding;
  };

  /// Holds an action down; where tricks toggle, taps it on instead.
  void press(InputSystem& input, RideAction action) {
    const InputBinding binding = bindingFor(action);
    if (binding.empty()) return;
    if (std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.action == action; })) return;
    held_.push_back({action, binding});
    send(input, binding, true);
    if (toggling()) send(input, binding, false);
  }
  /// Lets go of everything; where tricks toggle, taps off again what the rider still has on (a
  /// landing or the tail whip has already switched the rest off).
  void releaseAll(InputSystem& input) {
    const bool tap = toggling();
    for (const Held& h : held_) {
      if (tap && !toggledOn(h.action)) continue;
      if (tap) send(input, h.binding, true);
      send(input, h.binding, false);
    }
    held_.clear();
  }
  static bool toggling() { return controls().toggleTricks(); }
  static bool toggledOn(RideAction action) {
    const XPGameManager* game = XPGameManager::instance.get();
    const ScooterController* rider = game ? game->scooterController.get() : nullptr;
    if (!rider) return false;
    const TrickToggles& toggles = rider->trickToggles();
    if (action == RideAction::Grab) return toggles.grab();
    return toggles.direction() != TrickKey::None && actionOf(toggles.direction()) == action;
  }

  static void click(InputSystem& input, const char* name) { input.sendUiCommand({UiCommand::Kind::Click, name}); }

  static bool usable(const World& world, const char* name) {
    const GameObject* object = world.findObject(name);
    const Button* button = object ? object->getComponent<Button>() : nullptr;
    return button && button->isInteractableNow();
  }

  /// Ads are watched (now and then a video is skipped) and closed once they may be; dialogs are
  /// read and answered, the rating prompt with "Later". True while one is on screen.
  bool interruption(World& world, InputSystem& input) {
    ServicesSystem* services = world.find<ServicesSystem>();
    if (const AdScreenState* ad = services ? services->ads().showing() : nullptr) {
      releaseAll(input);
      if (!watching_) {
        watching_ = true;
        skipThisAd_ = ad->canSkip && rng_.value() < 0.1f;
        skipAfter_ = rng_.range(1.0f, 2.5f);
        closeAt_ = -1;
      }
      if (skipThisAd_ && ad->canSkip && ad->elapsed >= skipAfter_) {
        click(input, "AdSkipButton");
        skipAfter_ = float(ad->elapsed) + 1;  // once; again a second later if it did not take
      } else if (ad->canClose) {
        if (closeAt_ < 0) closeAt_ = now_ + rng_.range(0.4f, 1.2f);
        if (now_ >= closeAt_) {
          click(input, "AdCloseButton");
          closeAt_ = now_ + 1;
        }
      }
      return true;
    }
    watching_ = false;
    DialogQueue* dialogs = world.find<DialogQueue>();
    if (const ModalDialog* dialog = dialogs ? dialogs->current() : nullptr) {
      releaseAll(input);
      if (dialogAt_ < 0) dialogAt_ = now_ + rng_.range(0.6f, 1.4f);
      if (now_ >= dialogAt_) {
        if (dialog->kind == DialogKind::RatingPrompt) {
          input.answerDialog(dialog->dismissButton);
        } else {
          input.answerDialog(0);
        }
        dialogAt_ = now_ + 0.5;  // the next dialog waits its turn
      }
      return true;
    }
    dialogAt_ = -1;
    return false;
  }

  void menu(World& world, InputSystem& input) {
    if (world.activeScene().name() != "MainMenu") return;
    // A moment to look at the menu before the first press.
    if (menuWait_ < 0) menuWait_ = now_ + rng_.range(1.0f, 2.0f);
    if (now_ < menuWait_) return;
    // Free coins first, whenever the offer is open.
    if (!freeCoinsTried_ && usable(world, kFreeCoinsButton)) {
      click(input, kFreeCoinsButton);
      freeCoinsTried_ = true;
      menuWait_ = now_ + rng_.range(1.0f, 2.0f);
      return;
    }
    // Then the free prize, a look at the high scores, sharing.
    if (retention_.step(world, input, now_)) return;
    pilot_.step(world, input, rng_, now_);
  }

  /// From the game-over panel it goes shopping now and then; otherwise it rides again, mostly
  /// with R, straight back into the game scene, now and then with the panel's Restart, the way
  /// through the loading scene and the ad pass.
  void gameOver(InputSystem& input) {
    if (!UiKit::isShown("Win", "WinMenu")) return;
    if (restartAt_ < 0) {
      restartAt_ = now_ + rng_.range(1.8f, 3.2f);
      // After the first run and every third one after it, it goes shopping instead of riding
      // again at once.
      toMenu_ = gameOvers_++ % 3 == 0;
      restartWithButton_ = rng_.value() < 0.3f;
      // Now and then it watches the run again first (V), the replay's own panel leads on.
      const XPGameManager* game = XPGameManager::instance.get();
      rideAction_ = !toMenu_ && game && !game->isReplay && game->canWatchReplay() && rng_.value() < 0.2f
                        ? RideAction::WatchReplay
                        : RideAction::Restart;
      if (rideAction_ == RideAction::WatchReplay) restartWithButton_ = false;
      // Now and then it takes the run's video coins first.
      videoAt_ = rng_.value() < 0.15f ? now_ + rng_.range(0.6f, 1.2f) : -1;
    }
    if (videoAt_ >= 0 && now_ >= videoAt_) {
      World* world = World::currentOrNull();
      if (world && usable(*world, kRunOverVideoButton)) click(input, kRunOverVideoButton);
      videoAt_ = -1;
      // The video holds the game; the panel waits until it is closed.
      restartAt_ = std::max(restartAt_, now_ + 1.0);
      return;
    }
    if (now_ >= restartAt_ && toMenu_) {
      input.sendUiCommand({UiCommand::Kind::Click, "MainMenuButton"});
      toMenu_ = false;
      restartAt_ = now_ + 5;
    } else if (now_ >= restartAt_ && !restartSent_) {
      if (restartWithButton_) {
        input.sendUiCommand({UiCommand::Kind::Click, "RestartButton"});
      } else {
        press(input, rideAction_);
      }
      restartSent_ = true;
    } else if (restartSent_) {
      releaseAll(input);
      restartSent_ = false;
      restartAt_ = now_ + 5;
    }
  }

  void watchReplay(InputSystem& input) {
    if (skipAt_ < 0) skipAt_ = rng_.value() < 0.5f ? now_ + rng_.range(2.0f, 8.0f) : 1e12;
    if (now_ >= skipAt_) {
      // A tap: the press skips; its release is held back with the rest of the player's input.
      input.pressKey(KeyCode::Space);
      input.releaseKey(KeyCode::Space);
      skipAt_ = 1e12;
    }
  }

  const TrickPlan& choosePlan(const XPGameManager& game) {
    std::vector<const TrickPlan*> owned;
    int total = 0;
    for (const TrickPlan& plan : plans()) {
      const std::string unlock(plan.trick->unlockKey);
      const bool has = unlock.empty() || (game.unlocks && game.unlocks->CheckIfUnlocked(unlock));
      if (!has) continue;
      owned.push_back(&plan);
      total += plan.weight;
    }
    int pick = rng_.range(0, total);
    for (const TrickPlan* plan : owned) {
      if (pick < plan->weight) return *plan;
      pick -= plan->weight;
    }
    return plans().front();
  }

  struct LandingMeasures {
    float forwardDot = 0;
    float upDot = 0;
  };

  /// Well inside the tolerances, as a careful rider keeps.
  bool landsClean(const ScooterController& rider, int frames, int holdFrames, SpeedStep step) const {
    const LandingMeasures m = measuresAfter(rider, frames, holdFrames, step);
    return m.forwardDot < 0.82f && m.upDot < -0.42f;
  }
  /// Well outside them: a landing that surely fails.
  bool landsBadly(const ScooterController& rider, int frames, int holdFrames, SpeedStep step) const {
    const LandingMeasures m = measuresAfter(rider, frames, holdFrames, step);
    return m.forwardDot > 0.97f || m.upDot > -0.1f;
  }

  /// The rider's landing measures if the rotation coasted for `frames` more frames from now,
  /// with the trick held for the first `holdFrames` of them.
  LandingMeasures measuresAfter(const ScooterController& rider, int frames, int holdFrames, SpeedStep step) const {
    float vertical = rider.currentRotateSpeedVertical;
    float horizontal = rider.currentRotateSpeedHorizontal;
    float flip = 0, spin = 0;
    const float dt = float(kFrame);
    for (int i = 0; i < frames; ++i) {
      if (i < holdFrames && step == SpeedStep::Vertical) {
        vertical += (rider.rotateSpeedVertical - vertical) * std::min(1.0f, rider.speedUpOverSpin * dt);
      } else if (i < holdFrames && step == SpeedStep::Horizontal) {
        horizontal += (rider.rotateSpeedHorizontal - horizontal) * std::min(1.0f, rider.speedUpOverSpin * dt);
      } else {
        vertical -= vertical * std::min(1.0f, rider.slowDownOverSpin * dt);
        horizontal -= horizontal * std::min(1.0f, rider.slowDownOverSpin * dt);
      }
      flip += vertical * dt;
      spin += horizontal * dt;
    }
    const Transform& self = rider.transform();
    const Quat later = self.rotation() * angleAxis(flip, axes::forward) * angleAxis(spin, axes::up);
    const Transform& carrier = rider.mainController ? rider.mainController->transform() : self;
    return {std::fabs(glm::dot(carrier.forward(), later * axes::forward)), glm::dot(carrier.up(), later * axes::up)};
  }

  /// The key the player has on a boost's action, if its keyboard slots hold one.
  static KeyCode boostKeyOf(const GearBoost& boost) {
    if (!boost.action) return KeyCode::None;
    const BindingSlots& slots = controls().ride().bindings(int(*boost.action));
    for (int s = 0; s < kKeyboardSlots; ++s) {
      if (const KeyCode key = slots[std::size_t(s)].keyCode(); key != KeyCode::None) return key;
    }
    return KeyCode::None;
  }

  /// Now and then, at a takeoff, one ready boost from the gear shop: a tap of its key.
  void maybeBoost(InputSystem& input, const ScooterController& rider) {
    if (boostKey_ != KeyCode::None) {
      input.releaseKey(boostKey_);
      boostKey_ = KeyCode::None;
    }
    const GearBoosts* gear = rider.gear.get();
    if (!gear || !takeoffNow_) return;
    takeoffNow_ = false;
    for (const GearBoost& boost : gear->boosts) {
      if (boost.state != BoostState::Ready) continue;
      const KeyCode key = boostKeyOf(boost);
      if (key == KeyCode::None || boostRng_.value() > 0.35f) continue;
      input.pressKey(key);
      boostKey_ = key;
      return;
    }
  }

  void ride(InputSystem& input, const XPGameManager& game, const ScooterController& rider, const SkaterMotor& motor) {
    maybeBoost(input, rider);
    if (!rider.inAir) {
      // The motor flags the landing after the rider's own frame, so the rider judges it a frame
      // later: whatever is still held must stay held until then.
      if (rider.prevWasInAir) return;
      if (wasInAir_) releaseAll(input);
      wasInAir_ = false;
      return;
    }
    if (!wasInAir_) {
      wasInAir_ = true;
      clock_.takeOff(now_);
      takeoffNow_ = true;
      plan_ = &choosePlan(game);
      startAt_ = now_ + rng_.range(0.04f, 0.15f);
      // Each jump of a run is a little riskier than the last, so runs end now and then.
      misjudge_ = rng_.value() < 0.06f + 0.02f * float(jumpsThisRun_);
      misjudgedHoldThrough_ = rng_.value() < 0.5f;
      ++jumpsThisRun_;
      done_ = false;
    }
    const std::optional<double> left = clock_.secondsToLanding(motor, now_);
    const int framesLeft = left ? int(*left / kFrame) : 20;
    if (done_ || !plan_ || now_ < startAt_) return;

    if (plan_->trick->oneButton) {
      // The tail whip runs for a fixed time once started: start it only with time to finish.
      const double whip = rider.rotateSpeedHorizontal > 700 ? 1.5 : 1.0;
      // A tap: the whip runs on by itself once started.
      if (held_.empty() && framesLeft * kFrame > whip + 0.2) {
        press(input, plan_->direction);
      } else {
        releaseAll(input);
        done_ = true;
      }
      return;
    }
    if (held_.empty() && framesLeft < 30) {
      done_ = true;  // too little air left to start a turn
      return;
    }
    if (plan_->trick->modifier) press(input, RideAction::Grab);
    press(input, plan_->direction);
    if (misjudge_) {
      misjudgedRelease(input, rider, framesLeft);
      return;
    }
    // Hold as long as a clean landing still follows (every held frame scores).
    int best = -1;
    for (int hold = framesLeft; hold >= 0; hold -= 2) {
      if (landsClean(rider, framesLeft, hold, plan_->trick->step)) {
        best = hold;
        break;
      }
    }
    if (best <= 1) {
      releaseAll(input);
      done_ = true;
    }
  }

  /// A rider who misjudges either hangs on to the trick into the landing, which fails it, or lets
  /// go at a moment the rotation does not come round from (and hangs on when no such moment
  /// comes). Which is drawn once per jump: a fixed choice would land every jump of a height row
  /// the same way.
  void misjudgedRelease(InputSystem& input, const ScooterController& rider, int framesLeft) {
    if (misjudgedHoldThrough_) return;  // released once the landing is judged
    if (!landsBadly(rider, framesLeft, 0, plan_->trick->step)) return;
    releaseAll(input);
    done_ = true;
  }

  Rng rng_;
  Rng boostRng_;
  double now_ = 0;
  bool pointerPlaced_ = false;
  std::vector<Held> held_;
  double menuWait_ = -1;
  MenuPilot pilot_;
  RetentionPilot retention_;
  bool toMenu_ = false;
  int gameOvers_ = 0;
  bool freeCoinsTried_ = false;
  double videoAt_ = -1;
  bool watching_ = false;
  bool skipThisAd_ = false;
  double skipAfter_ = 0;
  double closeAt_ = -1;
  double dialogAt_ = -1;
  double restartAt_ = -1;
  bool restartSent_ = false;
  bool restartWithButton_ = false;
  RideAction rideAction_ = RideAction::Restart;
  double skipAt_ = -1;
  bool wasInAir_ = false;
  bool takeoffNow_ = false;
  KeyCode boostKey_ = KeyCode::None;
  AirClock clock_;
  const TrickPlan* plan_ = nullptr;
  double startAt_ = 0;
  bool misjudge_ = false;
  bool misjudgedHoldThrough_ = false;
  bool done_ = false;
  int jumpsThisRun_ = 0;
};

}  // namespace

std::shared_ptr<InputSource> makeAutoplayBot(std::uint64_t seed) { return std::make_shared<AutoplayBot>(seed); }

}  // namespace hp::content
