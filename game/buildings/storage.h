#pragma once

#include "game/buildings/building.h"

// The storage: harvesters will deliver here, and its level will set the wallet's limits.
class Storage : public Building {
public:
    std::string FullTypeName() const override { return "Storage"; }
};
