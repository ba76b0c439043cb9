/*
 * Answers what a unit's next level costs, how long it takes and what skipping it costs, from
 * tables indexed by level. The getters read entry currentLevel + 1. For costs and durations the
 * serial number picks the table, and any number other than 1 or 2 falls to the shared one.
 */
#include "game/startup/unit_progression.h"

#include "game/startup/balance_lookup.h"

void UnitProgression::SetCosts(std::vector<ResourcesAmount> newCosts, int serialNumber) {
    if (serialNumber == 1) costsFor1Unit = std::move(newCosts);
    if (serialNumber == 2) costsFor2Unit = std::move(newCosts);
    if (serialNumber == 3) costsForNextUnits = std::move(newCosts);
    skipPrices.resize(costsFor1Unit.size());
    // Entry i is simply i, so a first unit's table of 4 entries gives skip prices 0, 1, 2, 3.
    // Storing table 2 or 3 rebuilds the same list.
    for (std::size_t i = 0; i < skipPrices.size(); ++i) skipPrices[i] = static_cast<int>(i);
}

ResourcesAmount UnitProgression::GetCostsForNextLevel(int currentLevel, int serialNumber) const {
    if (serialNumber == 2) return ClampedEntry(costsFor2Unit, currentLevel + 1, "costsFor2Unit", id);
    if (serialNumber == 1) return ClampedEntry(costsFor1Unit, currentLevel + 1, "costsFor1Unit", id);
    return ClampedEntry(costsForNextUnits, currentLevel + 1, "costsForNextUnits", id);
}

float UnitProgression::GetDurationForNextLevel(int currentLevel, int serialNumber) const {
    if (serialNumber == 2) return ClampedEntry(upgradeDurationsFor2Unit, currentLevel + 1, "upgradeDurationsFor2Unit", id);
    if (serialNumber == 1) return ClampedEntry(upgradeDurationsFor1Unit, currentLevel + 1, "upgradeDurationsFor1Unit", id);
    return ClampedEntry(upgradeDurationsForNextUnits, currentLevel + 1, "upgradeDurationsForNextUnits", id);
}

int UnitProgression::GetSkipPriceForNextLevel(int currentLevel) const {
    return ClampedEntry(skipPrices, currentLevel + 1, "skipPrices", id);
}

int UnitProgression::GetLastLevel(int serialNumber) const {
    const std::vector<ResourcesAmount>& costs =
        serialNumber == 2 ? costsFor2Unit : serialNumber == 1 ? costsFor1Unit : costsForNextUnits;
    // Entry 0 belongs to level 0, so 5 entries reach level 4.
    return static_cast<int>(costs.size()) - 1;
}
