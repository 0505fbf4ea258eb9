#include "app/run_ledger.h"

#include "engine/core/debug.h"
#include "game/gameflow/xp_game_manager.h"

namespace hp::app {

RunLedger::RunLedger() {
  // The game manager logs "Game Over" in the same step that computes and banks the run's coins,
  // so once the frame is over its coinsThisGame is that run's.
  sink_ = Debug::addSink([this](LogLevel level, std::string_view text) {
    if (level == LogLevel::Log && text == "Game Over") ++pendingGameOvers_;
  });
}

RunLedger::~RunLedger() { Debug::removeSink(sink_); }

void RunLedger::afterFrame() {
  if (pendingGameOvers_ == 0) return;
  if (XPGameManager* game = XPGameManager::instance.get()) coins_ += game->coinsThisGame;
  runs_ += pendingGameOvers_;
  pendingGameOvers_ = 0;
}

}  // namespace hp::app
