#pragma once
// A bot that plays the game through the input system, as a decent player would: on the ramp it
// keeps its hands off the keys, in the air it holds a trick it owns and lets go when the
// rotation will come round to a clean landing; now and then (more often the longer a run lasts)
// it misjudges, hanging on into the landing or letting go too late, and crashes; it rides again
// from the game-over panel, mostly with R and now and then with the Restart button, and now and
// then watches the replay first (skipping some of them). It watches ads and closes them, skipping
// a video now and then, answers dialogs, and takes the menu's free coins when they are on offer.
// Seeded, so a run with the same seed plays the same.
#include <cstdint>
#include <memory>

namespace hp {
class InputSource;
}

namespace hp::content {

/// The bot as an input source for the world's input system (InputSystem::addSource).
std::shared_ptr<InputSource> makeAutoplayBot(std::uint64_t seed);

}  // namespace hp::content
