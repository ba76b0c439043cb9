/*
 * Fills the price rows and decides which are visible. The SetCosts overloads first write the
 * numbers, then let CheckIfNeedToShowCosts reset the visibility of all five rows, and finally
 * switch on the level rows they need. That order matters, because the check hides both level rows.
 */
#include "game/ui/building_cost_presentor.h"

#include "engine/core/object.h"
#include "game/ui/resource_presentor.h"

namespace {

void SetRow(Engine::Handle<ResourcePresentor>& row, bool active) {
    if (ResourcePresentor* presentor = row.Get()) presentor->GetObject().SetActive(active);
}

void Show(Engine::Handle<ResourcePresentor>& row, int value) {
    if (ResourcePresentor* presentor = row.Get()) presentor->DisplayResourceCount(value);
}

}  // namespace

// Writes zero prices too; whether a row is seen is settled separately.
void BuildingCostPresentor::ShowNumbers(ResourcesAmount costs) {
    Show(coinsCost, costs.gold);
    Show(woodCost, costs.wood);
    Show(rockCost, costs.rocks);
}

void BuildingCostPresentor::SetCosts(ResourcesAmount costs, int targetCatleLevel, int targetBuilderLevel) {
    Show(castleLevel, targetCatleLevel);
    ShowNumbers(costs);
    Show(builderlevel, targetBuilderLevel);
    CheckIfNeedToShowCosts(costs);
    // Has to come after the check, which has just hidden both level rows.
    SetRow(castleLevel, true);
    SetRow(builderlevel, true);
}

void BuildingCostPresentor::SetCosts(ResourcesAmount costs, int targetBuilderLevel) {
    ShowNumbers(costs);
    Show(builderlevel, targetBuilderLevel);
    CheckIfNeedToShowCosts(costs);
    SetRow(castleLevel, false);
    SetRow(builderlevel, true);
}

void BuildingCostPresentor::SetCosts(ResourcesAmount costs) {
    ShowNumbers(costs);
    CheckIfNeedToShowCosts(costs);
}

void BuildingCostPresentor::CheckIfNeedToShowCosts(ResourcesAmount costs) {
    SetRow(castleLevel, false);
    SetRow(builderlevel, false);
    // A price of 50 gold, 0 wood and 5 rocks shows the coin and rock rows and hides the wood row.
    SetRow(coinsCost, costs.gold > 0);
    SetRow(woodCost, costs.wood > 0);
    SetRow(rockCost, costs.rocks > 0);
}
