#include "engine/core/process_memory.h"

#include <sys/resource.h>

namespace hp {

long peakMemoryKilobytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
#ifdef __APPLE__
  return usage.ru_maxrss / 1024;  // bytes on macOS
#else
  return usage.ru_maxrss;  // kilobytes on Linux
#endif
}

}  // namespace hp
