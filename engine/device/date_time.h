#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// A calendar date and wall-clock time, without a time zone.
struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

// Ticks count 100 ns steps since 0001-01-01 00:00 of the same calendar (proleptic Gregorian),
// the unit .NET uses for its date-time values, so they can go into files that .NET reads.
inline constexpr std::int64_t ticksPerMillisecond = 10'000;
inline constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
inline constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;
// 9999-12-31 23:59:59.9999999, the last tick .NET accepts.
inline constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;

// Nothing for a date or time that does not exist (month 13, February 30, hour 24, a year
// outside 1..9999).
std::optional<std::int64_t> TicksFromDateTime(const DateTime& dateTime);

// Ticks outside 0..maxTicks are clamped into it; the part below a millisecond is dropped.
DateTime DateTimeFromTicks(std::int64_t ticks);

}  // namespace Engine
