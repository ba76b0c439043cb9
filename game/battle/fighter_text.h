#pragma once

#include <charconv>
#include <string>

#include "engine/core/object.h"

namespace Vastholm::Battle::FighterText {

// A fighter's damage as its bar's "DMG: " number shows it: the shortest decimal that reads back
// as the same value (12, 12.6, 16.5).
inline std::string Damage(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

// The name a fighter goes by in log lines: its unit's or enemy's object.
inline const std::string& UnitName(const Engine::Object& fighter) { return fighter.Name(); }

}  // namespace Vastholm::Battle::FighterText
