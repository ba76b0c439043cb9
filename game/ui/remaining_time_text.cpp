#include "game/ui/remaining_time_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The shortest general form of a float, so that 5 prints as "5" and a huge value stays finite text.
std::string Shortest(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string AddZeroIfNeed(const std::string& input) { return input.size() == 1 ? "0" + input : input; }

std::string RemainingTimeText(float remainingSeconds) {
    const float remaining = remainingSeconds > 0.0f ? remainingSeconds : 0.0f;
    const float hours = std::floor(remaining / 3600.0f);
    const float minutes = std::floor(std::fmod(remaining, 3600.0f) / 60.0f);
    const float seconds = std::ceil(std::fmod(remaining, 60.0f));
    return Shortest(hours) + "h " + AddZeroIfNeed(Shortest(minutes)) + "m " + AddZeroIfNeed(Shortest(seconds)) + "s";
}
