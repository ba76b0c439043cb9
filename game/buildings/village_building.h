#pragma once

#include "game/common/build_state.h"

// What the village progression needs of a building: its state, and making it appear in the
// street. The building base implements it.
class IVillageBuilding {
public:
    virtual ~IVillageBuilding() = default;
    virtual BuildState GetBuildState() const = 0;
    // NotAvailable → NotBuilt: the building shows in the street and can be built.
    virtual void AppearInWillage() = 0;
};
