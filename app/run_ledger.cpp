#include "app/run_ledger.h"

#include <charconv>
#include <string_view>

#include "engine/core/debug.h"
#include "game/gameflow/xp_game_manager.h"
#include "game/menukit/aaa_menu.h"
#include "game/monetisation/prize_payout.h"

namespace hp::app {

namespace {

/// The coins of a booking line "Run over: 4210 points, 28 coins"; -1 when it says none.
std::int64_t bookedCoins(std::string_view line) {
  const std::size_t comma = line.find(", ");
  if (comma == std::string_view::npos) return -1;
  const std::string_view rest = line.substr(comma + 2);
  std::int64_t coins = -1;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), coins);
  if (error != std::errc() || std::string_view(end, rest.data() + rest.size() - end) != " coins") return -1;
  return coins;
}

/// The coins of a payout line that starts with `paid`, "Rewarded video paid 25 coins for
/// FreeCoinsButton" or "Prize paid 100 coins for FreePrize"; -1 otherwise.
std::int64_t paidCoins(std::string_view line, std::string_view paid) {
  if (!line.starts_with(paid)) return -1;
  const std::string_view rest = line.substr(paid.size());
  std::int64_t coins = -1;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), coins);
  if (error != std::errc() || !std::string_view(end, rest.data() + rest.size() - end).starts_with(" coins for ")) {
    return -1;
  }
  return coins;
}

}  // namespace

RunLedger::RunLedger() {
  // The game manager books a run's coins the moment it ends and says so in one line; the line
  // itself carries the coins, since the run's scene may be gone by the end of the frame (an
  // instant restart). A rewarded video's and a prize's payout lines name their coins the same way; the house-ad
  // network names every ad it opens.
  sink_ = Debug::addSink([this](LogLevel level, std::string_view text) {
    // A replay that ends otherwise than its recording says so as a warning.
    if (text.starts_with("Replay over: ")) {
      ++replaysWatched_;
      if (!text.ends_with(", as recorded")) ++replaysOff_;
      return;
    }
    if (level != LogLevel::Log) return;
    if (text.starts_with("Run recorded: ")) ++runsRecorded_;
    if (text.starts_with("Replay skipped")) ++replaysSkipped_;
    if (text.starts_with(XPGameManager::kRunBookedLog)) {
      const std::int64_t coins = bookedCoins(text);
      if (coins < 0) return;  // not a booking after all; logging from inside a sink would recurse
      ++runs_;
      coins_ += coins;
    } else if (const std::int64_t coins = paidCoins(text, "Rewarded video paid "); coins >= 0) {
      ++videosPaid_;
      videoCoins_ += coins;
    } else if (const std::int64_t prize = paidCoins(text, prizes::kPaidLog); prize >= 0) {
      ++prizes_;
      prizeCoins_ += prize;
    } else if (text.starts_with("Ads: showing Interstitial")) {
      ++interstitials_;
    }
  });
  // Every change of the balance goes through the menu kit, which announces it.
  moves_ = QuorvelStudio::AAAMenu::balanceMoved.subscribe([this](std::int64_t delta) {
    if (delta > 0) granted_ += delta;
    if (delta < 0) {
      spent_ -= delta;
      ++purchases_;
    }
  });
}

RunLedger::~RunLedger() {
  Debug::removeSink(sink_);
  QuorvelStudio::AAAMenu::balanceMoved.unsubscribe(moves_);
}

}  // namespace hp::app
