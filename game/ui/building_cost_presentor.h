#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/resources_amount.h"

class ResourcePresentor;

// The price rows of a building's panel: the castle level and builder level needed, and the gold,
// wood and rocks to pay. Each row is the object of its presenter; a missing row is skipped. Gems
// are never part of a price shown here.
class BuildingCostPresentor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<ResourcePresentor> castleLevel;
    Engine::Handle<ResourcePresentor> coinsCost;
    Engine::Handle<ResourcePresentor> woodCost;
    Engine::Handle<ResourcePresentor> rockCost;
    Engine::Handle<ResourcePresentor> builderlevel;

    // Every row: the castle and builder levels are shown.
    void SetCosts(ResourcesAmount costs, int targetCatleLevel, int targetBuilderLevel);
    // Without the castle row (the castle's own price).
    void SetCosts(ResourcesAmount costs, int targetBuilderLevel);
    // The resources alone (teaching, cooking, training).
    void SetCosts(ResourcesAmount costs);
    // Hides both level rows and shows each resource row exactly when its price is above 0.
    void CheckIfNeedToShowCosts(ResourcesAmount costs);

private:
    void ShowNumbers(ResourcesAmount costs);
};
