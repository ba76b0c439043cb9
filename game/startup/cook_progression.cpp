/*
 * Holds meal prices with a matching table of skip prices, both read by the number of settlers.
 */
#include "game/startup/cook_progression.h"

#include "game/startup/balance_lookup.h"

void CookProgression::SetData(std::vector<ResourcesAmount> newCosts) {
    costs = std::move(newCosts);
    skipPrices.resize(costs.size());
    // The skip price equals its index: with 21 prices, 25 settlers are clamped to entry 20 and pay
    // 20.
    for (std::size_t i = 0; i < skipPrices.size(); ++i) skipPrices[i] = static_cast<int>(i);
}

ResourcesAmount CookProgression::GetCostForCook(int currentSettlersCount) const {
    return ClampedEntry(costs, currentSettlersCount, "costs", "CookProgression");
}

int CookProgression::GetSkipPrice(int currentSettlersCount) const {
    return ClampedEntry(skipPrices, currentSettlersCount, "skipPrices", "CookProgression");
}
