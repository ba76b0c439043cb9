#pragma once

#include <vector>

#include "game/common/resources_amount.h"

// Meal prices of the kitchen, and the gem price of finishing a meal at once.
class CookProgression {
public:
    std::vector<ResourcesAmount> costs;
    std::vector<int> skipPrices;

    // Stores the prices; the skip prices become 0, 1, 2, … one per price.
    void SetData(std::vector<ResourcesAmount> newCosts);
    // Entry n of each table, clamped to it.
    ResourcesAmount GetCostForCook(int currentSettlersCount) const;
    int GetSkipPrice(int currentSettlersCount) const;
};
