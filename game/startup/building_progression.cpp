/*
 * Answers what a building's next level costs and needs by reading entry currentLevel + 1 of its
 * tables. SetCosts also sizes and fills the castle levels and skip prices, and needs the id and
 * the skip price flag set beforehand; durations and sprites are filled separately.
 */
#include "game/startup/building_progression.h"

#include "game/startup/balance_lookup.h"

void BuildingProgression::SetCosts(std::vector<ResourcesAmount> newCosts) {
    costs = std::move(newCosts);
    const int n = static_cast<int>(costs.size());
    castleLevel.assign(costs.size(), id == "build_castle" ? 0 : 1);
    skipPrices.assign(costs.size(), 0);
    // Starting at 1 keeps entry 0 at 0; with the flag, i - 1 would make it -1.
    for (int i = 1; i < n; ++i) skipPrices[static_cast<std::size_t>(i)] = skipPricesStartsWithZero ? i - 1 : i;
}

bool BuildingProgression::IsMaxLevel(int currentLevel) const {
    // The sum is widened so that it cannot overflow. With six costs, level 5 is the top, since 6
    // <= 6.
    return static_cast<long long>(costs.size()) <= static_cast<long long>(currentLevel) + 1;
}

ResourcesAmount BuildingProgression::GetCostsForNextLevel(int currentLevel) const {
    return ClampedEntry(costs, currentLevel + 1, "costs", id);
}

int BuildingProgression::GetCastleLevelForNextLevel(int currentLevel) const {
    return ClampedEntry(castleLevel, currentLevel + 1, "castleLevel", id);
}

float BuildingProgression::GetDurationForNextLevel(int currentLevel) const {
    return ClampedEntry(upgradeDurations, currentLevel + 1, "upgradeDurations", id);
}

int BuildingProgression::GetSkipPriceForNextLevel(int currentLevel) const {
    return ClampedEntry(skipPrices, currentLevel + 1, "skipPrices", id);
}

std::string BuildingProgression::GetVisualFor(int currentLevel) const {
    return ClampedEntry(sprites, currentLevel, "sprites", id);
}
