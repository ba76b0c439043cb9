/*
 * Fixes the roles as 32-bit numbers, pairs them with their names through the EnumInfo
 * specialisation, and tells the fighting roles from the rest.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

// Knights, archers and wizards are the warriors; Unemployed is a settler.
enum class UnitRole : std::int32_t {
    Undefined = 0,
    Unemployed = 1,
    Cook = 2,
    Builder = 3,
    Miner = 4,
    RockCrasher = 5,
    WoodCutter = 6,
    Knight = 7,
    Archer = 8,
    Wizard = 9,
};

template <>
struct EnumInfo<UnitRole> {
    static constexpr std::string_view typeName = "UnitRole";
    // The count is written by hand: a new role needs a row here and a larger count, as surplus
    // rows do not compile.
    static constexpr std::array<EnumMember<UnitRole>, 10> members = {{
        {UnitRole::Undefined, "Undefined"},
        {UnitRole::Unemployed, "Unemployed"},
        {UnitRole::Cook, "Cook"},
        {UnitRole::Builder, "Builder"},
        {UnitRole::Miner, "Miner"},
        {UnitRole::RockCrasher, "RockCrasher"},
        {UnitRole::WoodCutter, "WoodCutter"},
        {UnitRole::Knight, "Knight"},
        {UnitRole::Archer, "Archer"},
        {UnitRole::Wizard, "Wizard"},
    }};
};

// Names its roles one by one, so a new fighting role gives false until it is added here.
constexpr bool IsWarrior(UnitRole role) {
    return role == UnitRole::Knight || role == UnitRole::Archer || role == UnitRole::Wizard;
}
