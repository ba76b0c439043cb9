#pragma once

#include "game/buildings/population_building.h"

// A house: each of its levels raises the number of settlers the village can hold.
class Apartment : public PopulationBuilding {
public:
    std::string FullTypeName() const override { return "Apartment"; }

protected:
    void UpdateLimit(UnitsQuantity& counter) const override;
};
