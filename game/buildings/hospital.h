#pragma once

#include "game/buildings/building.h"

// The hospital: built and upgraded like any building, with no behaviour of its own.
class Hospital : public Building {
public:
    std::string FullTypeName() const override { return "Hospital"; }
};
