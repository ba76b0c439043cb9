#pragma once

#include "game/buildings/building.h"

// The mine: a selected miner will be sent from here to dig gold.
class Mine : public Building {
public:
    std::string FullTypeName() const override { return "Mine"; }
};
