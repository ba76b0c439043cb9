/*
 * Fills the carry table by level from a single value and reads it back.
 */
#include "game/startup/worker_stats.h"

#include "game/startup/balance_lookup.h"

namespace {

// v / 2 rounded to the nearest integer, halves to the even neighbour, for any sign.
int HalfRoundedToEven(int v) {
    // Integer division cuts toward zero, so a negative odd v needs one less: -3 gives -2. On the
    // positive side 5 gives 2 and 7 gives 4.
    const int floor = (v >= 0 || v % 2 == 0) ? v / 2 : v / 2 - 1;
    if (v - 2 * floor == 0) return floor;
    return floor % 2 == 0 ? floor : floor + 1;
}

}  // namespace

void WorkerStats::SetStats(int valuePerLevel) {
    maxResourceCarry.assign(levelCount, 0);
    maxResourceCarry[1] = valuePerLevel;
    const int step = HalfRoundedToEven(valuePerLevel);
    for (std::size_t level = 2; level < maxResourceCarry.size(); ++level) {
        // With 5 the step is 2, so levels 1 to 3 carry 5, 7 and 9.
        maxResourceCarry[level] = maxResourceCarry[level - 1] + step;
    }
}

int WorkerStats::GetResourceAmountFor(int currentLevel) const {
    return ClampedEntry(maxResourceCarry, currentLevel, "maxResourceCarry", "WorkerStats");
}
