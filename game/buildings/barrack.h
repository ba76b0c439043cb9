#pragma once

#include "game/buildings/population_building.h"

// The barrack: home of the warriors once built; each of its levels raises the warrior limit.
class Barrack : public PopulationBuilding {
public:
    std::string FullTypeName() const override { return "Barrack"; }

protected:
    void UpdateLimit(UnitsQuantity& counter) const override;
};
