#pragma once

#include <string>
#include <vector>

#include "game/common/resources_amount.h"

// Teaching and upgrade prices and durations of one trade. The first and the second unit of a
// trade have tables of their own; every later unit shares the third (serial numbers 1, 2, 3).
class UnitProgression {
public:
    std::string id;  // the trade's key in the sheets, e.g. "char_knight"
    std::vector<ResourcesAmount> costsFor1Unit;
    std::vector<ResourcesAmount> costsFor2Unit;
    std::vector<ResourcesAmount> costsForNextUnits;
    std::vector<float> upgradeDurationsFor1Unit;
    std::vector<float> upgradeDurationsFor2Unit;
    std::vector<float> upgradeDurationsForNextUnits;
    std::vector<int> skipPrices;

    const std::string& GetID() const { return id; }
    // Stores the table of serial number 1, 2 or 3 (any other stores nothing), then rebuilds the
    // skip prices from the first unit's table.
    void SetCosts(std::vector<ResourcesAmount> newCosts, int serialNumber);
    ResourcesAmount GetCostsForNextLevel(int currentLevel, int serialNumber) const;
    float GetDurationForNextLevel(int currentLevel, int serialNumber) const;
    int GetSkipPriceForNextLevel(int currentLevel) const;
    // The highest level the price list of that serial number reaches; -1 for an empty list.
    int GetLastLevel(int serialNumber) const;
};
