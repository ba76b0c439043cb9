#pragma once

#include "game/units/resource_origin.h"

// The rock that rock crashers break.
class ResourceRock : public ResourceOrigin {
public:
    ResourceRock() {
        harvesterRole = UnitRole::RockCrasher;
        type = ResourceType::Rock;
    }
};
