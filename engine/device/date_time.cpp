/*
 * Converts between calendar fields and a count of 100 ns ticks, using the chrono calendar for
 * month lengths and leap years. Both directions go through a day number that is 0 on 0001-01-01,
 * shifted by DaysBeforeEpoch() because chrono counts from 1970. Bad fields are refused on the way
 * in, whereas bad ticks are clamped on the way out.
 */
#include "engine/device/date_time.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;

// Days from 0001-01-01 to the system clock's epoch, 1970-01-01.
std::int64_t DaysBeforeEpoch() { return -sys_days(year{1} / 1 / 1).time_since_epoch().count(); }

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<std::int64_t> TicksFromDateTime(const DateTime& t) {
    // Checked before the chrono types are built, since they store small integers and an oversized
    // value would not survive the conversion intact.
    if (!InRange(t.year, 1, 9999) || !InRange(t.month, 1, 12) || !InRange(t.day, 1, 31)) return std::nullopt;
    if (!InRange(t.hour, 0, 23) || !InRange(t.minute, 0, 59) || !InRange(t.second, 0, 59) ||
        !InRange(t.millisecond, 0, 999)) {
        return std::nullopt;
    }
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    // The range check lets day 31 through for every month; this rejects April 31, and February 29
    // outside leap years.
    if (!date.ok()) return std::nullopt;
    const std::int64_t dayNumber = sys_days(date).time_since_epoch().count() + DaysBeforeEpoch();
    return dayNumber * ticksPerDay + t.hour * ticksPerHour + t.minute * ticksPerMinute + t.second * ticksPerSecond +
           t.millisecond * ticksPerMillisecond;
}

DateTime DateTimeFromTicks(std::int64_t ticks) {
    // After the clamp ticks are not negative, so the division and remainder below split cleanly
    // into a day and a time within it.
    ticks = std::clamp<std::int64_t>(ticks, 0, maxTicks);
    const std::int64_t dayNumber = ticks / ticksPerDay;
    std::int64_t rest = ticks % ticksPerDay;
    const year_month_day date{sys_days(days(dayNumber - DaysBeforeEpoch()))};

    DateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    // Each step takes the whole units and leaves the remainder to the next. A rest of
    // 36,610,050,000 gives 1 hour, 1 minute, 1 second and 5 ms.
    result.hour = static_cast<int>(rest / ticksPerHour);
    rest %= ticksPerHour;
    result.minute = static_cast<int>(rest / ticksPerMinute);
    rest %= ticksPerMinute;
    result.second = static_cast<int>(rest / ticksPerSecond);
    rest %= ticksPerSecond;
    result.millisecond = static_cast<int>(rest / ticksPerMillisecond);
    return result;
}

}  // namespace Engine
