#pragma once

#include "game/buildings/building.h"

// A house: each of its levels will raise the number of settlers the village can hold.
class Apartment : public Building {
public:
    std::string FullTypeName() const override { return "Apartment"; }
};
