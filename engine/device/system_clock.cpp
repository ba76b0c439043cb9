/*
 * Reads the system clock, lets the C library turn it into local time, and packs the result into
 * ticks. Now() is derived from NowTicks(), so both share one conversion. MonotonicSeconds() uses
 * the steady clock instead and is unrelated to either.
 */
#include "engine/device/system_clock.h"

#include <time.h>

#include <algorithm>
#include <chrono>

namespace Engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::Now() const { return DateTimeFromTicks(NowTicks()); }

std::int64_t SystemClock::NowTicks() const {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    // floor rounds down even before 1970, so the fraction added at the end is never negative.
    const auto wholeSeconds = floor<std::chrono::seconds>(now);
    const time_t seconds = system_clock::to_time_t(system_clock::time_point(wholeSeconds));
    tm local{};
    // On failure the result is tick 0, which is 0001-01-01 00:00.
    if (localtime_r(&seconds, &local) == nullptr) return 0;

    DateTime wall;
    wall.year = local.tm_year + 1900;
    wall.month = local.tm_mon + 1;
    wall.day = local.tm_mday;
    wall.hour = local.tm_hour;
    wall.minute = local.tm_min;
    // A leap second shows as second 60, which ticks cannot hold.
    wall.second = std::min(local.tm_sec, 59);
    // localtime_r works in whole seconds, so the fraction is added back separately, as 0 to
    // 9,999,999 ticks.
    const std::int64_t subSecond =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now - wholeSeconds).count();
    return TicksFromDateTime(wall).value_or(0) + subSecond;
}

}  // namespace Engine
