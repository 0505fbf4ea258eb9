#pragma once
// Playing and stopping the feedback players of the game-over screen.
#include <vector>

#include "engine/core/object.h"

namespace hp {

class FeedbackPlayer;
class GameObject;

void playFeedbacks(const std::vector<Ref<FeedbackPlayer>>& players);
void stopFeedbacks(const std::vector<Ref<FeedbackPlayer>>& players);
/// Plays the feedback player on `object`; false when it carries none.
bool playFeedbackOn(GameObject& object);

}  // namespace hp
