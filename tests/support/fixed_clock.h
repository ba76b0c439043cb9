#pragma once

#include <cstdint>

#include "engine/device/clock.h"
#include "engine/device/date_time.h"

namespace Testing {

// A wall clock the test sets: the device's clock cannot be turned back or forward from a test, so
// this stands in for it behind the same interface. Its monotonic clock runs on real time
// nowhere: it stays where the test puts it.
class FixedClock : public Engine::IClock {
public:
    explicit FixedClock(std::int64_t localTicks = 639'000'000'000'000'000) : ticks(localTicks) {}

    Engine::DateTime Now() const override { return Engine::DateTimeFromTicks(ticks); }
    std::int64_t NowTicks() const override { return ticks; }
    double MonotonicSeconds() const override { return monotonic; }

    void SetTicks(std::int64_t localTicks) { ticks = localTicks; }
    void AdvanceSeconds(double seconds) { ticks += static_cast<std::int64_t>(seconds * 1e7); }

private:
    std::int64_t ticks;
    double monotonic = 0.0;
};

}  // namespace Testing
