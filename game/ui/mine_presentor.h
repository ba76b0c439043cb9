#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/ui/building_presentor.h"

// The mine's panel: the building's, plus the harvest button offered to a selected miner.
class MinePresentor : public BuildingPresentor {
public:
    // Scene value; may be absent.
    Engine::Handle<Engine::Object> harvestButton;

    void HideAll() override;
    void ShowInfoWhileBuilding() override;
    void ShowInfoWhileNobodySelected(BuildState state) override;
    void ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) override;
    // Outlined, the harvest button exactly when `canHarvest`, and nothing of the build.
    void ShowInfoWhileHarvesterSelected(bool canHarvest);

    void ShowHarvestButton();
    void HideHarvestButton();
};
