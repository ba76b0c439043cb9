/*
 * Numbers the boost offers and pairs them with their names, so an offer can be looked up by
 * either.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

/* The values are written out, so a new offer put between two others does not renumber those after
   it. */
enum class OfferName : std::int32_t {
    SuperSkin = 0,
    SpeedBoostHero = 1,
    Autoharvest = 2,
    SpeedBoostHarvesters = 3,
    DoubleAmount = 4,
};

template <>
struct EnumInfo<OfferName> {
    static constexpr std::string_view typeName = "OfferName";
    static constexpr std::array<EnumMember<OfferName>, 5> members = {{
        {OfferName::SuperSkin, "SuperSkin"},
        {OfferName::SpeedBoostHero, "SpeedBoostHero"},
        {OfferName::Autoharvest, "Autoharvest"},
        {OfferName::SpeedBoostHarvesters, "SpeedBoostHarvesters"},
        {OfferName::DoubleAmount, "DoubleAmount"},
    }};
};
