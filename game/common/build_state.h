/*
 * Numbers the stages of a building and pairs them with their names for the lookups in both
 * directions.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

// NotAvailable: the building is not yet in the street.
enum class BuildState : std::int32_t {
    NotAvailable = 0,
    NotBuilt = 1,
    InProgress = 2,
    Finished = 3,
    MaxLevel = 4,
};

template <>
struct EnumInfo<BuildState> {
    static constexpr std::string_view typeName = "BuildState";
    // The names are matched exactly, so "NotBuilt" gives 1 and "notbuilt" gives nothing.
    // Respelling one makes text written with the old name unreadable.
    static constexpr std::array<EnumMember<BuildState>, 5> members = {{
        {BuildState::NotAvailable, "NotAvailable"},
        {BuildState::NotBuilt, "NotBuilt"},
        {BuildState::InProgress, "InProgress"},
        {BuildState::Finished, "Finished"},
        {BuildState::MaxLevel, "MaxLevel"},
    }};
};
