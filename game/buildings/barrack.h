#pragma once

#include "game/buildings/building.h"

// The barrack: home of the warriors once built; each level will raise the warrior limit.
class Barrack : public Building {
public:
    std::string FullTypeName() const override { return "Barrack"; }
};
