#pragma once

#include <string>

#include "engine/core/object.h"

namespace Vastholm::Battle::FighterText {

// The name a fighter goes by in log lines: its unit's or enemy's object.
inline const std::string& UnitName(const Engine::Object& fighter) { return fighter.Name(); }

}  // namespace Vastholm::Battle::FighterText
