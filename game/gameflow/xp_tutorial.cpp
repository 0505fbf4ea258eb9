#include "game/gameflow/xp_tutorial.h"

#include "engine/core/debug.h"
#include "engine/feedback/feedback_player.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/text.h"
#include "game/gameflow/control_scheme.h"
#include "game/gameflow/xp_game_events.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/ride/scooter_controller.h"

namespace hp {

namespace {

void setText(const Ref<Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

void play(const Ref<FeedbackPlayer>& feedback) {
  if (feedback) feedback->play();
}

}  // namespace

void XPTutorial::onEnable() { subscribe(false); }

void XPTutorial::subscribe(bool lastTry) {
  XPGameEvents* hub = XPGameEvents::instance.get();
  if (!hub) {
    if (lastTry) Debug::warning("XPTutorial: no events hub to hear the landings from");
    return;
  }
  hub->onPlayerLanded.subscribe(this, &XPTutorial::PlayerLanded);
  subscribedHub_ = hub;
}

void XPTutorial::onDisable() {
  // The hub it subscribed to, even if a newer one has become the instance since.
  if (XPGameEvents* hub = subscribedHub_.get()) hub->onPlayerLanded.unsubscribe(this, &XPTutorial::PlayerLanded);
  subscribedHub_ = nullptr;
}

void XPTutorial::start() {
  // A scene may create the tutorial before its events hub; by the first frame every object of
  // the scene is awake.
  if (!subscribedHub_) subscribe(true);
  if (TweenAnimation* highlight = button ? button->getComponent<TweenAnimation>() : nullptr) {
    highlight->play();
  } else {
    Debug::warning("XPTutorial: no button highlight animation to play");
  }
  if (info) info->gameObject().setActive(true);
  if (infoToo) infoToo->gameObject().setActive(true);
  showInstruction();
  setCrashProtection(true);
}

void XPTutorial::update() {
  // A pad plugged in (or pulled out) mid-tutorial changes the words at once.
  if (runTutorial) showInstruction();
}

void XPTutorial::showInstruction() {
  std::string wanted = flipInstruction(currentControlScheme());
  if (info && info->text() != wanted) info->setText(std::move(wanted));
}

void XPTutorial::verdict(const std::string& text, const Color& color) {
  if (!infoToo) return;
  infoToo->color = color;
  infoToo->setText(text);
}

void XPTutorial::setCrashProtection(bool on) {
  if (!scoot) {
    Debug::warning("XPTutorial: no rider controller to protect");
    return;
  }
  scoot->cantDieCheatMode = on;
}

void XPTutorial::PlayerLanded(bool success) {
  if (!runTutorial) return;
  if (success) {
    ++successJumps;
    play(tutGoodFeedback);
    verdict("Good", goodColor);
  } else {
    successJumps = 0;
    play(tutBadFeedback);
    verdict("WRONG!", wrongColor);
  }
  if (successJumps != 4) return;
  setText(info, "");
  // No empty banner stays behind; the last "Good" is read, then goes too.
  if (banner) banner->setActive(false);
  startRoutine(clearVerdict());
  runTutorial = false;
  setCrashProtection(false);
  if (XPGameManager* game = XPGameManager::instance.get()) {
    game->EndTutorialAndStartGame();
  } else {
    Debug::warning("XPTutorial: no game manager to store the finished tutorial");
  }
}

Routine XPTutorial::clearVerdict() {
  co_await wait(verdictLingers);
  if (infoToo) infoToo->gameObject().setActive(false);
}

}  // namespace hp
