#pragma once
// The process's peak resident memory, for the runners' statistics and the soak test.

namespace hp {

/// Peak resident set size of this process in kilobytes so far (0 when it cannot be read).
long peakMemoryKilobytes();

}  // namespace hp
