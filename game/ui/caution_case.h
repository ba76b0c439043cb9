#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Why an action was refused; each case has one localized message.
enum class CautionCase : std::int32_t {
    NotEnoughCoins = 0,
    NotEnoughWood = 1,
    NotEnoughRock = 2,
    NotEnoughDiamonds = 3,
    MaxUnitsInSquad = 4,
    NoCastle = 5,
    NeedUpgradeCastle = 6,
    NoApartment = 7,
    HaveMaxSettlers = 8,
    NoBarrack = 9,
    HaveMaxWarriors = 10,
    TooEarlyToBuildStorage = 11,
    TooEarlyToBuildLoggerSchool = 12,
    SchoolIsBusy = 13,
};

// The localization key of the case's message, or nothing for a value outside the enumeration.
std::optional<std::string_view> CautionMessageKey(CautionCase cautionCase);
