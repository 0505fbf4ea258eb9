#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/world.h"

namespace hp {

WallTime SystemClock::utcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::utcOffset(WallTime at) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

namespace Clock {
WallTime utcNow() { return World::current().clock().utcNow(); }
WallTime localNow() {
  const ClockSource& c = World::current().clock();
  const WallTime now = c.utcNow();
  return now + c.utcOffset(now);
}
void setSource(std::shared_ptr<ClockSource> source) { World::current().setClock(std::move(source)); }
}  // namespace Clock

}  // namespace hp
