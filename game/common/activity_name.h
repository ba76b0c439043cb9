/*
 * Numbers the activities and pairs each number with its name, so that EnumMemberName and
 * EnumFromName can translate both ways.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

enum class ActivityName : std::int32_t {
    Undefined = 0,
    Standing = 1,
    Following = 2,
    Transition = 3,
    Upgrading = 4,
    Battle = 5,
    Job = 6,
    ReturnFromBattle = 7,
};

template <>
struct EnumInfo<ActivityName> {
    static constexpr std::string_view typeName = "ActivityName";
    /* A new activity needs an entry here and a larger array size; without the entry EnumMemberName
       returns nothing for it. */
    static constexpr std::array<EnumMember<ActivityName>, 8> members = {{
        {ActivityName::Undefined, "Undefined"},
        {ActivityName::Standing, "Standing"},
        {ActivityName::Following, "Following"},
        {ActivityName::Transition, "Transition"},
        {ActivityName::Upgrading, "Upgrading"},
        {ActivityName::Battle, "Battle"},
        {ActivityName::Job, "Job"},
        {ActivityName::ReturnFromBattle, "ReturnFromBattle"},
    }};
};
