/*
 * Numbers the resources and pairs them with their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

/* Zero is Wood, so a zeroed value cannot be told from a real choice of wood. */
enum class ResourceType : std::int32_t {
    Wood = 0,
    Rock = 1,
    Gold = 2,
};

template <>
struct EnumInfo<ResourceType> {
    static constexpr std::string_view typeName = "ResourceType";
    static constexpr std::array<EnumMember<ResourceType>, 3> members = {{
        {ResourceType::Wood, "Wood"},
        {ResourceType::Rock, "Rock"},
        {ResourceType::Gold, "Gold"},
    }};
};
