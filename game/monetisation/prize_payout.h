#pragma once
// Where every prize is paid (the free prize, the loading-screen prize, the share reward): its
// coins and its own bookkeeping (the stamp that starts the next wait, the next prize's index, a
// flag) are stored in one transaction through the menu kit, so a prize is never paid without its
// stamp nor stamped without its coins, and each payout logs
//   "Prize paid <N> coins for <source>"
// which the run ledger counts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hp::prizes {

inline constexpr std::string_view kPaidLog = "Prize paid ";

/// Pays `coins` for `source` with the stores `writes` makes; false (nothing stored, an error
/// line said why) when the store kept none of it.
bool payPrize(const std::string& source, std::int32_t coins, const std::function<void()>& writes = {});

}  // namespace hp::prizes
