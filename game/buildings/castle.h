#pragma once

#include "game/buildings/building.h"

// The castle, whose level gates the other buildings; its own build skips the castle gate. Warriors go home to it when there is no barrack.
class Castle : public Building {
public:
    std::string FullTypeName() const override { return "Castle"; }
};
