/*
 * Grants a prize's coins together with the caller's own stores, and logs the payout only once the
 * grant has succeeded.
 */
#include "game/monetisation/prize_payout.h"

#include "engine/core/debug.h"
#include "game/menukit/aaa_menu.h"

namespace hp::prizes {

bool payPrize(const std::string& source, std::int32_t coins, const std::function<void()>& writes) {
  if (!QuorvelStudio::AAAMenu::GrantCoins(source, coins, writes)) return false;
  Debug::log(std::string(kPaidLog) + std::to_string(coins) + " coins for " + source);
  return true;
}

}  // namespace hp::prizes
