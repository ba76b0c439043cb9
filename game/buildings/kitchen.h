#pragma once

#include "game/buildings/building.h"

// The kitchen. A hired cook marks it as having its worker.
class Kitchen : public Building {
public:
    bool hasWorker = false;
};
