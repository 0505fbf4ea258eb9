#include "game/replay/challenge_session.h"

#include "engine/core/debug.h"
#include "engine/core/world.h"
#include "engine/prefs/overlay_prefs_store.h"
#include "game/persistence/aaa_settings.h"
#include "game/replay/ride_settings.h"

namespace hp {

ChallengeSession::~ChallengeSession() {
  // At shutdown the save simply gets its own store back; nothing reads the flags any more.
  if (challenge_) {
    if (auto* prefs = world_.find<PrefsService>()) prefs->setStore(saved_);
  }
}

void ChallengeSession::begin(const DailyChallenge& challenge) {
  end();
  PrefsService& prefs = world_.get<PrefsService>();
  saved_ = prefs.shared();
  const std::vector<PrefsEntry> shown = challenge.settings();
  // The rest of the challenge rider's and scooter's attributes (upgrades) read as absent.
  const RideChoice choice{challenge.place, challenge.rider, challenge.scooter.name};
  std::vector<std::string> hidden;
  for (const PrefsEntry& entry : saved_->entries()) {
    if (isRideSetting(entry.key, choice)) hidden.push_back(entry.key);
  }
  prefs.setStore(std::make_shared<OverlayPrefsStore>(saved_, shown, hidden));
  QuorvelStudio::AAASettings::reload();
  challenge_ = challenge;
  Debug::log("Daily challenge " + challenge.date + ": " + challenge.describe());
}

void ChallengeSession::end() {
  if (!challenge_) return;
  world_.get<PrefsService>().setStore(saved_);
  QuorvelStudio::AAASettings::reload();
  saved_.reset();
  challenge_.reset();
  Debug::log("Daily challenge left; riding the player's own choices again");
}

}  // namespace hp
