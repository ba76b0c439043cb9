#pragma once

#include <array>
#include <utility>

#include "game/common/unit_role.h"

// The shipped figure file each role's skin is drawn from, in the order of UnitRole from Unemployed on.
inline constexpr std::array<std::pair<UnitRole, const char*>, 9> roleFigureFiles = {{
    {UnitRole::Unemployed, "settler"},
    {UnitRole::Cook, "cook"},
    {UnitRole::Builder, "builder"},
    {UnitRole::Miner, "miner"},
    {UnitRole::RockCrasher, "rock_crasher"},
    {UnitRole::WoodCutter, "wood_cutter"},
    {UnitRole::Knight, "knight"},
    {UnitRole::Archer, "archer"},
    {UnitRole::Wizard, "wizard"},
}};
