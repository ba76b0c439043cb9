#pragma once

#include "engine/core/handle.h"
#include "game/buildings/building.h"

class MinePresentor;

// The mine: built once; a selected miner is sent from here to dig gold.
class Mine : public Building {
public:
    // Scene value: the same panel as the building's presentor, seen as the mine's.
    Engine::Handle<MinePresentor> kitchenPresentor;

    std::string FullTypeName() const override { return "Mine"; }

    // The building's panel view, or, once built and with a miner selected, the harvest button.
    void Update() override;
    // The harvest button: the selected miner goes to dig, unless it is gone, of another trade,
    // already full, or the mine is not built.
    void StartHarvesting();
};
