#pragma once

#include <cstdint>
#include <limits>

// Counts are 32-bit in the save file and on the sheets; sums are taken in 64 bits and pinned to the
// 32-bit range, so a huge reward or a developer's jump never wraps a count into the negative.
namespace Money {

constexpr std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

constexpr std::int32_t Add(std::int32_t count, std::int64_t amount) {
    return Saturate(static_cast<std::int64_t>(count) + amount);
}

// What a harvester's delivery of `amount` does to a count held against `maximum`.
struct HarvesterCredit {
    std::int32_t added = 0;
    std::int32_t remainder = 0;
};

// Fills up to the maximum and hands back the rest. A count already at or above the maximum takes
// nothing; so does every delivery while the maximum is still 0. A negative amount credits nothing.
constexpr HarvesterCredit CreditUpTo(std::int32_t count, std::int32_t maximum, std::int32_t amount) {
    if (amount <= 0) return {0, 0};
    const std::int64_t room = static_cast<std::int64_t>(maximum) - count;
    if (room <= 0) return {0, amount};
    if (amount <= room) return {amount, 0};
    return {static_cast<std::int32_t>(room), static_cast<std::int32_t>(amount - room)};
}

// The share of the maximum held, for a fill bar: never NaN or infinite. With no maximum a bar is
// empty at 0 and full above it. The share is not clamped; a count above its maximum gives more than 1.
constexpr float FillRatio(std::int32_t count, std::int32_t maximum) {
    if (maximum <= 0) return count > 0 ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(count) / static_cast<double>(maximum));
}

}  // namespace Money
