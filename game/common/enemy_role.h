/*
 * Numbers the kinds of enemy and pairs them with their names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

/* There is no member for an unknown kind: zero is already Melee, so an unset value reads as a real
   role. */
enum class EnemyRole : std::int32_t {
    Melee = 0,
    Boss = 1,
    Shooter = 2,
    Magic = 3,
};

template <>
struct EnumInfo<EnemyRole> {
    static constexpr std::string_view typeName = "EnemyRole";
    static constexpr std::array<EnumMember<EnemyRole>, 4> members = {{
        {EnemyRole::Melee, "Melee"},
        {EnemyRole::Boss, "Boss"},
        {EnemyRole::Shooter, "Shooter"},
        {EnemyRole::Magic, "Magic"},
    }};
};
