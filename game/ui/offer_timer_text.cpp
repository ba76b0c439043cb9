/*
 * Turns a float of remaining seconds into clock text for offers. Both texts take their digits from
 * the same rounded-up whole number that callers can watch for changes, so text and count cannot
 * disagree.
 */
#include "game/ui/offer_timer_text.h"

#include <cmath>
#include <algorithm>
#include <cstdint>

#include "game/ui/remaining_time_text.h"

namespace {

struct Clock {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

// 3725 s gives 1 h, then 125 / 60 = 2 min, then 5 s.
Clock Split(float remainingSeconds) {
    const std::int64_t total = OfferTimerShownSeconds(remainingSeconds);
    return {total / 3600, total % 3600 / 60, total % 60};
}

std::string TwoDigits(std::int64_t value) { return AddZeroIfNeed(std::to_string(value)); }

}  // namespace

long long OfferTimerShownSeconds(float remainingSeconds) {
    // Longer than any offer lasts, and safely inside the integer's range.
    constexpr double longest = 1.0e12;
    // NaN fails the comparison and becomes 0. The cap comes before the cast, because converting an
    // out-of-range double to an integer is undefined.
    const double remaining = remainingSeconds > 0.0f ? std::min(std::ceil(static_cast<double>(remainingSeconds)), longest) : 0.0;
    return static_cast<long long>(remaining);
}

std::string OfferPreviewTimerText(float remainingSeconds) {
    const Clock clock = Split(remainingSeconds);
    return std::to_string(clock.hours) + ":" + TwoDigits(clock.minutes) + ":" + TwoDigits(clock.seconds);
}

std::string OfferSlotTimerText(float remainingSeconds) {
    const Clock clock = Split(remainingSeconds);
    // The test uses the rounded time: 3599.5 s counts as 3600 and prints "1:00:00", not "60:00".
    if (clock.hours != 0) return OfferPreviewTimerText(remainingSeconds);
    return std::to_string(clock.minutes) + ":" + TwoDigits(clock.seconds);
}
