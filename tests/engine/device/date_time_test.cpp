/*
 * Checks the conversion between calendar dates and ticks of 100 nanoseconds counted from the start
 * of year 1, and the system clock built on it. The date tests are pure arithmetic: known pairs,
 * clamping, refused dates and a round trip over a whole leap-year cycle. The clock test changes
 * the process's time zone through a scoped helper and compares local ticks with UTC ticks worked
 * out separately.
 */
#include "engine/device/date_time.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/device/system_clock.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeFromTicks;
using Engine::TicksFromDateTime;

TEST(DateTimeTest, KnownTicks) {
    struct Case {
        DateTime dateTime;
        std::int64_t ticks;
    };
    // Values as .NET's DateTime(...).Ticks gives them.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 0, 0}, 864'000'000'000},
        {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000},
        {{2000, 2, 29, 0, 0, 0, 0}, 630'822'816'000'000'000 + 59 * Engine::ticksPerDay},
        {{2024, 3, 15, 13, 45, 30, 250}, 638'461'071'302'500'000},
        {{9999, 12, 31, 23, 59, 59, 999}, Engine::maxTicks - 9'999},
    };
    // Each pair is checked both ways. February 29 lies 31 + 28 = 59 days after January 1, and the
    // last whole millisecond starts 9,999 ticks before the maximum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(TicksFromDateTime(c.dateTime), c.ticks);
        EXPECT_EQ(DateTimeFromTicks(c.ticks), c.dateTime);
    }
}

TEST(DateTimeTest, SubMillisecondTicksAreDroppedAndOutOfRangeClamped) {
    // A millisecond is 10,000 ticks, so 9,999 extra ticks still belong to millisecond zero.
    EXPECT_EQ(DateTimeFromTicks(630'822'816'000'009'999), (DateTime{2000, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(DateTimeFromTicks(-5), (DateTime{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(DateTimeFromTicks(INT64_MAX), (DateTime{9999, 12, 31, 23, 59, 59, 999}));
}

TEST(DateTimeTest, ImpossibleDatesHaveNoTicks) {
    const DateTime cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0},
        {2024, 1, 1, 0, 0, 0, 1000}, {0, 12, 31, 0, 0, 0, 0}, {10000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0},
    };
    // 1900 has no February 29 because a century year is a leap year only when 400 divides it.
    for (const DateTime& d : cases) {
        EXPECT_EQ(TicksFromDateTime(d), std::nullopt)
            << d.year << '-' << d.month << '-' << d.day << ' ' << d.hour << ':' << d.minute << ':' << d.second << '.'
            << d.millisecond;
    }
    EXPECT_TRUE(TicksFromDateTime({2024, 2, 29, 0, 0, 0, 0}).has_value());
}

TEST(DateTimeTest, EveryDayOfAFourHundredYearCycleRoundTrips) {
    std::int64_t ticks = *TicksFromDateTime({2000, 1, 1, 12, 0, 0, 0});
    // 400 years of 365 days plus 97 leap days give 146,097, after which the calendar repeats; the
    // loop therefore leaves ticks at the same date in 2400.
    for (int day = 0; day < 146'097; ++day, ticks += Engine::ticksPerDay) {
        const DateTime back = DateTimeFromTicks(ticks);
        ASSERT_EQ(TicksFromDateTime(back), ticks) << back.year << '-' << back.month << '-' << back.day;
    }
    EXPECT_EQ(DateTimeFromTicks(ticks), (DateTime{2400, 1, 1, 12, 0, 0, 0}));
}

// Sets TZ for the life of the object.
class ScopedTimeZone {
public:
    // The old value is copied because setenv may invalidate the pointer from getenv. tzset makes
    // the C library take up the new zone.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = getenv("TZ")) saved = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ differs from an empty one, so the variable is removed again if it was not
        // there before.
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone a second time, at the wrong moment.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> saved;
};

// Counts in units of 1/10,000,000 s from the Unix epoch, then adds the ticks of 1970-01-01 to
// start from year 1.
std::int64_t UtcTicksNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
               .count() +
           621'355'968'000'000'000;
}

TEST(SystemClockTest, TicksAreLocalTimeIncludingTheUtcOffset) {
    Engine::SystemClock clock;
    // POSIX zone strings give the hours to add to reach UTC, so "XYZ-3" is three hours ahead of
    // it.
    for (const auto& [zone, offsetHours] : {std::pair{"XYZ-3", 3}, std::pair{"UTC0", 0}, std::pair{"ABC+5", -5}}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone timeZone(zone);
        // Time moves on during the test, so the clock's reading is held between two UTC readings.
        const std::int64_t before = UtcTicksNow();
        const std::int64_t local = clock.NowTicks();
        const std::int64_t after = UtcTicksNow();
        const std::int64_t offset = offsetHours * 3600 * Engine::ticksPerSecond;
        EXPECT_GE(local, before + offset);
        EXPECT_LE(local, after + offset);

        const DateTime now = clock.Now();
        const std::int64_t nowTicks = *TicksFromDateTime(now);
        // Now() carries only whole milliseconds and may thus fall up to one millisecond before the
        // first reading.
        EXPECT_GE(nowTicks, before + offset - Engine::ticksPerMillisecond);
        EXPECT_LE(nowTicks, UtcTicksNow() + offset);
    }
}

}  // namespace
