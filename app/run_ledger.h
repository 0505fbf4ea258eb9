#pragma once
// Counts the runs a session plays and the coins they earn, for soak checks: at the end of a
// long autoplay the stored balance must equal the sum of the runs' coins.
#include <cstdint>

namespace hp {
class World;
}

namespace hp::app {

class RunLedger {
 public:
  RunLedger();
  ~RunLedger();
  RunLedger(const RunLedger&) = delete;
  RunLedger& operator=(const RunLedger&) = delete;

  int runs() const { return runs_; }
  std::int64_t coins() const { return coins_; }

 private:
  std::uint64_t sink_;
  int runs_ = 0;
  std::int64_t coins_ = 0;
};

}  // namespace hp::app
