/*
 * Numbers the kinds of building and gives each the name used in text, so a kind can be written as
 * a word and found again by it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "game/common/enum_info.h"

// RoleDistributor is the settler school, RolePurger the toilet, Apartment a house.
enum class BuildingType : std::int32_t {
    RoleDistributor = 0,
    RolePurger = 1,
    Campfire = 2,
    Kitchen = 3,
    Castle = 4,
    Army = 5,
    Storage = 6,
    Hospital = 7,
    Mine = 8,
    Apartment = 9,
    TrainingPlace = 10,
};

template <>
struct EnumInfo<BuildingType> {
    static constexpr std::string_view typeName = "BuildingType";
    // The names repeat the enumeration's own words, not the everyday ones: the toilet is found as
    // "RolePurger", which gives 1, and "Toilet" gives nothing. A lookup runs down the list and
    // takes the first match.
    static constexpr std::array<EnumMember<BuildingType>, 11> members = {{
        {BuildingType::RoleDistributor, "RoleDistributor"},
        {BuildingType::RolePurger, "RolePurger"},
        {BuildingType::Campfire, "Campfire"},
        {BuildingType::Kitchen, "Kitchen"},
        {BuildingType::Castle, "Castle"},
        {BuildingType::Army, "Army"},
        {BuildingType::Storage, "Storage"},
        {BuildingType::Hospital, "Hospital"},
        {BuildingType::Mine, "Mine"},
        {BuildingType::Apartment, "Apartment"},
        {BuildingType::TrainingPlace, "TrainingPlace"},
    }};
};
