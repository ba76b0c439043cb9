#pragma once

#include <string>

// The remaining time of timed work as the panels print it: "1h 02m 05s". Hours are not padded or
// limited; minutes are rounded down and seconds up, each on its own, so 119.5 s prints
// "0h 01m 60s". A remaining time below 0 (or not a number) prints as 0.
std::string RemainingTimeText(float remainingSeconds);

// A text of exactly one character gets a "0" in front; any other is returned unchanged.
std::string AddZeroIfNeed(const std::string& input);
