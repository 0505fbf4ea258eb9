#pragma once
// The daily challenge on the home panel: today's place, rider, scooter and tricks, the day's best
// run (whose ghost rides along), a button to ride it and one to watch the best run again.
#include "game/replay/daily_challenge.h"

namespace hp {
class GameObject;
}

namespace hp::content {

namespace menu {
struct MainMenuParts;
}

/// Builds the card "DailyChallenge" as a widget of the home panel.
GameObject& buildDailyChallengeCard(menu::MainMenuParts& parts);

/// What the challenges pick from: the places and the scooters in their menu order.
ChallengePool challengePool();

}  // namespace hp::content
