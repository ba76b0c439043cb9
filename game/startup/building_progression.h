#pragma once

#include <string>
#include <vector>

#include "game/common/resources_amount.h"

// Prices, castle-level requirements, build times and skip prices of one kind of building, per
// level. Entry L of each table belongs to level L; entry 0 stands for "not yet built".
class BuildingProgression {
public:
    std::string id;                    // the building's key in the sheets, e.g. "build_castle"
    std::vector<std::string> sprites;  // picture names, one per level
    std::vector<ResourcesAmount> costs;
    std::vector<int> castleLevel;
    std::vector<float> upgradeDurations;
    std::vector<int> skipPrices;
    bool skipPricesStartsWithZero = false;

    const std::string& GetID() const { return id; }
    // Stores the prices and rebuilds the castle levels (all 1, all 0 for the castle) and the skip
    // prices (0, 1, 2, … or 0, 0, 1, … with `skipPricesStartsWithZero`).
    void SetCosts(std::vector<ResourcesAmount> newCosts);
    void SetDurations(std::vector<float> newDurations) { upgradeDurations = std::move(newDurations); }

    // A level at or above the last entry of `costs` is the top.
    bool IsMaxLevel(int currentLevel) const;
    ResourcesAmount GetCostsForNextLevel(int currentLevel) const;
    int GetCastleLevelForNextLevel(int currentLevel) const;
    float GetDurationForNextLevel(int currentLevel) const;
    int GetSkipPriceForNextLevel(int currentLevel) const;
    // The picture of the current level; the last one beyond the table.
    std::string GetVisualFor(int currentLevel) const;
};
